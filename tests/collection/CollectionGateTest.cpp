// The collection's store and video buttons behind the parental gate: pressed by a child they open
// nothing and report nothing; passed by an adult they open their link once and report once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "collection/TalkingCollectionCell.h"
#include "core/ProductSettings.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "support/GateDriver.h"
#include "support/SceneFixture.h"

namespace mochi::test {
namespace {

constexpr const char* kStore = "https://example.com/apps/zebra?store";
constexpr const char* kVideo = "https://example.com/videos/zebra";

/// Keeps the design events the app sends.
class Events : public AnalyticsSdk {
 public:
  explicit Events(std::vector<std::string>& sent) : sent_(sent) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void DesignEvent(const std::string& id) override { sent_.push_back(id); }
  void ResourceEvent(ResourceFlowType, const std::string&, float, const std::string&,
                     const std::string&) override {}
  void ProgressionEvent(ProgressionStatus, const std::string&, const std::string&,
                        const std::string&, int) override {}

 private:
  std::vector<std::string>& sent_;
};

/// One cell of an app named Zebra in a list that fills the screen, with both buttons.
class CollectionGateTest : public ::testing::Test {
 protected:
  CollectionGateTest() : scene(540, 960) {
    app().engine.Settings().Set(std::string(setting::kParentalGateSeed), "11");
    AnalyticsManager& analytics = AnalyticsManager::Manager();
    analytics.UseSdk(std::make_unique<Events>(events));
    analytics.ToggleAnalytics(true);
    scene.Build([&] {
      host::Engine& engine = app().engine;
      scene.AddMainCamera();
      host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
      host::GameObject& list = host::CreateUiElement(engine, "CollectionList", canvas);
      list.GetComponent<host::RectTransform>()->Stretch();
      host::GameObject& layout = host::CreateUiElement(engine, "VerticalLayout", list);
      layout.GetComponent<host::RectTransform>()->Stretch();
      host::GameObject& cellObject = host::CreateUiElement(engine, "Cell", layout);
      auto& cell = cellObject.AddComponent<TalkingCollectionCell>();
      host::GameObject& name = host::CreateUiElement(engine, "Name", cellObject);
      cell.nameCell = name.AddComponent<host::Text>().RefAs<host::Text>();
      cell.talkingButton = Button(engine, cellObject, "StoreButton", {200.0f, 0.0f});
      cell.youtubeButton = Button(engine, cellObject, "YoutubeButton", {-200.0f, 0.0f});
      cell.SetName("Zebra");
      cell.SetYoutube(kVideo);
      cell.SetTalking(kStore, true);
    });
    app().RunFrames(2);
  }
  static host::Ref<host::Button> Button(host::Engine& engine, host::GameObject& cell,
                                        const char* name, glm::vec2 at) {
    host::GameObject& o = host::CreateUiElement(engine, name, cell);
    o.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, at, {300.0f, 120.0f});
    o.AddComponent<host::Image>();
    return o.AddComponent<host::Button>().RefAs<host::Button>();
  }
  platform::headless::HeadlessApp& app() { return scene.app; }
  const std::vector<std::string>& Opened() { return app().platform.os.openedUrls; }

  SceneFixture scene;
  std::vector<std::string> events;
};

struct ButtonCase {
  const char* button;
  const char* link;
  const char* event;
};
constexpr ButtonCase kButtons[] = {
    {"StoreButton", kStore, "Interaction:Collection:ButtonPressed:GoToStore_Zebra"},
    {"YoutubeButton", kVideo, "Interaction:Collection:ButtonPressed:Youtube_Zebra"},
};

TEST_F(CollectionGateTest, AButtonPressedOpensNothingUntilTheGateIsPassedThenItsLinkAndEventOnce) {
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.button);
    app().platform.os.openedUrls.clear();
    events.clear();
    PressUi(app(), std::string("Canvas/CollectionList/VerticalLayout/Cell/") + c.button);
    ASSERT_TRUE(GateShown(app()));
    app().RunSeconds(3.0);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(events.empty());
    AnswerGate(app(), true);
    app().RunSeconds(1.0);
    EXPECT_EQ(Opened(), std::vector<std::string>{c.link});
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
}

TEST_F(CollectionGateTest, AWrongAnswerOrACancelOpensNothingAndSendsNothing) {
  for (const ButtonCase& c : kButtons) {
    for (bool cancel : {false, true}) {
      SCOPED_TRACE(std::string(c.button) + (cancel ? " cancel" : " wrong"));
      PressUi(app(), std::string("Canvas/CollectionList/VerticalLayout/Cell/") + c.button);
      ASSERT_TRUE(GateShown(app()));
      if (cancel) {
        CancelGate(app());
      } else {
        AnswerGate(app(), false);
      }
      app().RunSeconds(1.0);
      EXPECT_FALSE(ParentalGate::Showing(app().engine));
      EXPECT_TRUE(Opened().empty());
      EXPECT_TRUE(events.empty());
    }
  }
}

TEST_F(CollectionGateTest, WithTheGateSwitchedOffAButtonOpensAtOnceAndReportsOnce) {
  app().engine.Settings().Set(std::string(setting::kParentalGate), "off");
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.button);
    app().platform.os.openedUrls.clear();
    events.clear();
    PressUi(app(), std::string("Canvas/CollectionList/VerticalLayout/Cell/") + c.button);
    EXPECT_FALSE(ParentalGate::Showing(app().engine));
    EXPECT_EQ(Opened(), std::vector<std::string>{c.link});
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
}

}  // namespace
}  // namespace mochi::test
