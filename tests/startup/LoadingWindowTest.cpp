// The loading bar's arithmetic: quarters, 200 units per second, items counted once, and a failed
// set reported at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/os/ResourcePackages.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "startup/LoadingWindow.h"

namespace mochi::test {
namespace {

using Item = LoadingWindow::LoadingItems;

/// A 400-unit bar under a canvas, recording what it raises.
struct BarFixture {
  BarFixture() {
    // Built as a scene is, so the bar awakes with its links set.
    app.engine.Build([this] { Make(); });
    // Tests read posInicial and the bar's x straight after construction, so the frame that starts
    // the bar has to run here.
    app.Step();
  }
  void Make() {
    host::GameObject& canvas = host::CreateCanvas(app.engine, "Canvas");
    host::GameObject& well = host::CreateUiElement(app.engine, "Mask", canvas);
    // The well and the bar are both 400 units wide, so x = -400 is an empty bar, x = 0 a full one
    // and a quarter is 100 units. The positions expected below all rest on this width.
    well.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 36.0f});
    host::GameObject& barObject = host::CreateUiElement(app.engine, "Barra", well);
    rect = barObject.GetComponent<host::RectTransform>();
    rect->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 36.0f});
    bar = &app.engine.CreateObject("LoadingWindow").AddComponent<LoadingWindow>();
    bar->barra = rect->RefAs<host::RectTransform>();
    // Keeps the reports in order, so tests can check how many were raised as well as their value.
    // The lambda holds this, so the fixture must stay where it was built.
    bar->ChangeToMainScene.Add([this](bool ok) { raised.push_back(ok); });
  }
  platform::headless::HeadlessApp app;
  host::RectTransform* rect = nullptr;
  LoadingWindow* bar = nullptr;
  std::vector<bool> raised;
};

TEST(LoadingBar, StartsEmptyAndEachSuccessMovesTheTargetAQuarter) {
  BarFixture f;
  EXPECT_FLOAT_EQ(f.bar->posInicial, -400.0f);
  EXPECT_FLOAT_EQ(f.rect->anchoredPosition.x, -400.0f);
  const Item items[] = {Item::CONFIG, Item::LANGUAGES, Item::CATALOGUE, Item::ADS};
  // Each success adds 100 to the start of -400, whichever item it is: after three, -400 + 3 * 100
  // = -100.
  const float targets[] = {-300.0f, -200.0f, -100.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    f.bar->Loading(items[i], true);
    EXPECT_FLOAT_EQ(f.bar->nextPosition, targets[i]) << "after " << i + 1 << " successes";
  }
  EXPECT_TRUE(f.raised.empty()) << "an all-true set raises nothing until the bar is full";
}

TEST(LoadingBar, FillsAt200UnitsPerSecondAndRaisesTrueWhenFull) {
  BarFixture f;
  for (Item item : {Item::LANGUAGES, Item::CONFIG, Item::ADS, Item::CATALOGUE}) {
    f.bar->Loading(item, true);
  }
  f.app.RunFrames(60, 60.0);  // one second
  EXPECT_NEAR(f.bar->currentPosition, -200.0f, 0.01f);
  EXPECT_NEAR(f.rect->anchoredPosition.x, -200.0f, 0.01f);
  EXPECT_TRUE(f.raised.empty());
  // The 200 units left need 60 frames; the extra one gives rounding some slack.
  f.app.RunFrames(61, 60.0);
  EXPECT_FLOAT_EQ(f.bar->currentPosition, 0.0f);
  // An ASSERT, because front() on an empty vector is undefined.
  ASSERT_FALSE(f.raised.empty());
  EXPECT_TRUE(f.raised.front());
  const std::size_t count = f.raised.size();
  f.app.Step();
  EXPECT_EQ(f.raised.size(), count + 1) << "the full bar says so every frame";
}

/// The home scene's resources, arriving by hand.
class HomePackages : public host::ResourcePackages {
 public:
  bool SceneReady(const std::string&) override { return home >= 1.0f; }
  float SceneProgress(const std::string& scene) const override {
    // Scenes other than home count as fully arrived, so home alone holds the bar back.
    return scene == "TalkingScene" ? home : 1.0f;
  }
  int Arrived() const override { return 0; }
  float home = 0.0f;
};

TEST(LoadingBar, WhereResourcesArriveLaterItFillsNoFurtherThanTheHomeScenesHave) {
  // Declared before the fixture so that it outlives the app, which keeps only a pointer to it,
  // even if an ASSERT leaves the test early.
  HomePackages packages;
  BarFixture f;
  f.app.platform.packages = &packages;
  for (Item item : {Item::LANGUAGES, Item::CONFIG, Item::ADS, Item::CATALOGUE}) {
    f.bar->Loading(item, true);
  }
  // Three seconds would carry the bar 600 units, so a bar still at -400 is held by the resources
  // and not by its speed.
  f.app.RunFrames(180, 60.0);
  EXPECT_FLOAT_EQ(f.bar->currentPosition, -400.0f) << "nothing of home arrived";
  // All four items put the target at 0, but a quarter of home allows only -400 + 0.25 * 400 =
  // -300.
  packages.home = 0.25f;
  f.app.RunFrames(180, 60.0);
  EXPECT_NEAR(f.bar->currentPosition, -300.0f, 0.01f);
  EXPECT_TRUE(f.raised.empty()) << "not full while home's resources are on their way";
  packages.home = 1.0f;
  f.app.RunFrames(120, 60.0);
  EXPECT_FLOAT_EQ(f.bar->currentPosition, 0.0f);
  ASSERT_FALSE(f.raised.empty());
  EXPECT_TRUE(f.raised.front());
  f.app.platform.packages = nullptr;
}

TEST(LoadingBar, AnItemReportedTwiceCountsOnce) {
  BarFixture f;
  f.bar->Loading(Item::CATALOGUE, true);
  f.bar->Loading(Item::CATALOGUE, true);  // by its load, then by the 15 s mark
  // A later failure can't undo the success: progreso stays 1 and the target stays one quarter
  // along.
  f.bar->Loading(Item::CATALOGUE, false);
  EXPECT_EQ(f.bar->progreso, 1);
  EXPECT_FLOAT_EQ(f.bar->nextPosition, -300.0f);
  EXPECT_TRUE(f.bar->values[3]) << "the first report stands";
  EXPECT_FALSE(f.bar->AllControlPassed());
}

TEST(LoadingBar, AFailureThatCompletesTheSetRaisesFalseAtOnceAndTheBarStopsShort) {
  BarFixture f;
  f.bar->Loading(Item::CONFIG, false);
  EXPECT_TRUE(f.raised.empty()) << "nothing until every item is in";
  f.bar->Loading(Item::LANGUAGES, true);
  f.bar->Loading(Item::ADS, true);
  f.bar->Loading(Item::CATALOGUE, true);
  ASSERT_EQ(f.raised.size(), 1u) << "raised inside the report, before any frame";
  EXPECT_FALSE(f.raised[0]);
  // AllControlPassed asks whether every item was reported, AllValuesPassed whether every report
  // was a success; one failure separates the two.
  EXPECT_TRUE(f.bar->AllControlPassed());
  EXPECT_FALSE(f.bar->AllValuesPassed());
  // Four seconds is time for 800 units, so the bar has settled. Three successes put the target at
  // -400 + 300 = -100, and since the bar never reaches 0, the full report is not added to the
  // false one.
  f.app.RunFrames(240, 60.0);
  EXPECT_FLOAT_EQ(f.bar->currentPosition, -100.0f) << "three quarters";
  EXPECT_EQ(f.raised.size(), 1u);
}

TEST(LoadingBar, AnInactiveBarNeitherMovesNorReportsFull) {
  BarFixture f;
  for (Item item : {Item::LANGUAGES, Item::CONFIG, Item::ADS, Item::CATALOGUE}) {
    f.bar->Loading(item, true);
  }
  // Switched off after the reports but before any frame, so the target is already at full and only
  // the flag keeps the bar still.
  f.bar->isActive = false;
  f.app.RunFrames(180, 60.0);
  EXPECT_FLOAT_EQ(f.bar->currentPosition, -400.0f);
  EXPECT_TRUE(f.raised.empty());
}

}  // namespace
}  // namespace mochi::test
