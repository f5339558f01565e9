// The collection's store and video buttons behind the parental gate: pressed by a child they open
// nothing and report nothing; passed by an adult they open their link once and report once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "collection/ShowCollection.h"
#include "collection/TalkingCollectionCell.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/MoveUIelement.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/headless/HeadlessScript.h"
#include "support/GateDriver.h"
#include "support/SceneFixture.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

// Two setups follow a link from the press to the opened address. The fixture builds one cell by
// hand, presses its buttons through PressUi and compares two records around the gate's answer: the
// platform's openedUrls and the strings Events collects. The walk builds the whole panel, loads
// the collection through DataManager and plays a text script whose answers are worked out
// beforehand from the gate's seed. Both put the seed into the engine's settings before anything is
// built or pressed.
constexpr const char* kStore = "https://example.com/apps/zebra?store";
constexpr const char* kVideo = "https://example.com/videos/zebra";

/// Keeps the design events the app sends.
class Events : public AnalyticsSdk {
 public:
  // Holds a reference because the analytics manager takes ownership of this object, while the test
  // goes on clearing and reading the vector.
  explicit Events(std::vector<std::string>& sent) : sent_(sent) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void DesignEvent(const std::string& id) override { sent_.push_back(id); }
  // Resource and progression events are dropped, so comparing the whole vector with an expected
  // list is about design events alone.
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
    // A fixed seed gives the same questions on every run.
    app().engine.Settings().Set(std::string(setting::kParentalGateSeed), "11");
    AnalyticsManager& analytics = AnalyticsManager::Manager();
    analytics.UseSdk(std::make_unique<Events>(events));
    // Switched on here so that an empty list of events later tells about the gate and not about
    // analytics being off.
    analytics.ToggleAnalytics(true);
    scene.Build([&] {
      host::Engine& engine = app().engine;
      scene.AddMainCamera();
      // The object names from here down form the path the tests press,
      // Canvas/CollectionList/VerticalLayout/Cell and then the button, so a renamed object has to
      // be renamed there too.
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
      // The name also ends both event ids, as in GoToStore_Zebra, so it has to agree with the
      // kButtons rows.
      cell.SetName("Zebra");
      cell.SetYoutube(kVideo);
      cell.SetTalking(kStore, true);
    });
    app().RunFrames(2);
  }
  // Places a button from the cell's centre. At a width of 300, the store button at x 200 spans 50
  // to 350 and the video button at -200 spans -350 to -50, so a press on the middle of one cannot
  // meet the other.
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

// Ties the name of a button's object, the last part of its path, to the one link and the one event
// it may produce.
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
    // The fixture is built once for the whole loop, so without clearing, the store's link and
    // event would still stand when the video button is compared.
    app().platform.os.openedUrls.clear();
    events.clear();
    PressUi(app(), std::string("Canvas/CollectionList/VerticalLayout/Cell/") + c.button);
    ASSERT_TRUE(GateShown(app()));
    // Leaves the question unanswered for a while, to show that time alone does not open the link.
    app().RunSeconds(3.0);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(events.empty());
    AnswerGate(app(), true);
    app().RunSeconds(1.0);
    // Comparing the whole vector also catches a link opened twice or a second, unexpected one.
    EXPECT_EQ(Opened(), std::vector<std::string>{c.link});
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
}

TEST_F(CollectionGateTest, AWrongAnswerOrACancelOpensNothingAndSendsNothing) {
  for (const ButtonCase& c : kButtons) {
    // Four rounds with one app: two buttons, each refused in two ways. The records are not cleared
    // between rounds, since they must stay empty through all of them, and the gate must have
    // closed before the next press.
    for (bool cancel : {false, true}) {
      SCOPED_TRACE(std::string(c.button) + (cancel ? " cancel" : " wrong"));
      PressUi(app(), std::string("Canvas/CollectionList/VerticalLayout/Cell/") + c.button);
      ASSERT_TRUE(GateShown(app()));
      if (cancel) {
        CancelGate(app());
      } else {
        AnswerGate(app(), false);
      }
      app().RunSeconds(2.5);  // a wrong answer says so before the gate closes
      EXPECT_FALSE(ParentalGate::Showing(app().engine));
      EXPECT_TRUE(Opened().empty());
      EXPECT_TRUE(events.empty());
    }
  }
}

TEST_F(CollectionGateTest, WithTheGateSwitchedOffAButtonOpensAtOnceAndReportsOnce) {
  // Set after the cell was built, so the switch has to take effect on cells that already exist.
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

// [SECTION] A scripted walk through the collection screen

/// Runs the data manager's loads and the list builder.
class Runner : public host::Component {};

/// The digits of an answer, each as a press of its key.
std::string PressKeys(int answer) {
  // An answer of 42 becomes a press of Key4 and then of Key2, each on its own line. The newline
  // after the last press lets the next script step be appended directly. The answer must not be
  // negative, as the minus sign would ask for a key of its own.
  std::string steps;
  for (char digit : std::to_string(answer)) {
    steps += std::string("press ParentalGate/Panel/Key") + digit + "\n";
  }
  return steps;
}

TEST(CollectionGateWalk, AScriptPressesAStoreButtonFailsTheGatePassesItAndTheLinkIsOpened) {
  SceneFixture scene(1080, 1920);
  host::Engine& engine = scene.app.engine;
  // Must be the same number as in the QuestionsOfSeed call below, or the script would type answers
  // to other questions.
  engine.Settings().Set(std::string(setting::kParentalGateSeed), "20");
  // The collection screen of the home scene, over the shipped collection file, slid open.
  Runner* runner = nullptr;
  CollectionPanel panel;
  scene.Build([&] {
    scene.AddMainCamera();
    host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
    host::GameObject& mochi = engine.CreateObject("Mochi");
    panel = BuildCollectionPanel(engine, canvas, mochi.GetRef());
    runner = &engine.CreateObject("Runner").AddComponent<Runner>();
  });
  DataManager& data = DataManager::Manager();
  runner->StartSequence(data.GetCollectionConfig([] {}));
  // Started beside the load and not after it, because the builder itself waits for the collection
  // to arrive.
  runner->StartSequence(ShowCollection(panel.verticalLayout, CollectionCellPrefab()));
  scene.app.Step();
  // The panel rests below the screen until it is moved, where its buttons could not be pressed.
  panel.panel->GetComponent<MoveUIelement>()->Move();
  // Ends on the first cell or on a console line with "Collection:", whichever comes first; the
  // check of the loaded data below then tells whether there is a list to walk through.
  ASSERT_TRUE(scene.RunUntil(
      [&] {
        return engine.Console().Contains("Collection:") ||
               engine.FindComponent<TalkingCollectionCell>();
      },
      5.0));
  scene.app.RunSeconds(1.0);
  ASSERT_TRUE(data.collection && !data.collection->collection.empty());
  // Read from the loaded file so that its contents may change. The first record has to be one the
  // list shows, since an app that is left out has no button.
  const std::string link = data.collection->collection[0].url;

  // The gate's first two questions for this seed.
  const auto questions = ParentalGate::QuestionsOfSeed(20, 2);
  const ParentalGate::Question first = questions[0];
  const ParentalGate::Question second = questions[1];

  const std::string store =
      "Canvas/Collection/CollectionList/VerticalLayout/CollectionCell/Frame/StoreButton";
  // The first round types the right answer plus one, which is sure to be wrong. The waits of 0.5
  // and 2 seconds after it add up to the 2.5 the fixture's test also allows for the gate to close;
  // only then can the store button be pressed again.
  const std::string script =
      "screenshot collection.png\n"
      "press " +
      store +
      "\n"
      "expect log Parental gate: asking before opening " +
      link +
      "\n"
      "wait 0.5\n"
      "screenshot gate.png\n" +
      PressKeys(first.Answer() + 1) +
      "expect log Parental gate failed: wrong answer\n"
      "wait 0.5\n"
      "screenshot gate_wrong.png\n"
      "wait 2\n"
      "press " +
      store +
      "\n"
      "wait 0.5\n" +
      PressKeys(second.Answer()) + "expect log Opened " + link +
      " behind the parental gate\n"
      "wait 0.5\n"
      "screenshot after.png\n";
  // With the variable set, the pictures go to a folder that outlasts the test; otherwise to the
  // scratch folder.
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  TestFolder scratch("gate-walk");
  const std::filesystem::path folder =
      dump ? std::filesystem::path(dump) / "collection_gate_walk" : scratch.path();
  std::filesystem::create_directories(folder);
  platform::headless::HeadlessScript run(scene.app, platform::headless::HeadlessDevices(scene.app));
  // The script is printed on failure because its answers and link are put together at run time.
  EXPECT_EQ(run.Run(script, folder), 0) << script;

  // The headless platform's record: that link, once.
  EXPECT_EQ(scene.app.platform.os.openedUrls, std::vector<std::string>{link});
  EXPECT_TRUE(std::filesystem::exists(folder / "gate.png"));
}

}  // namespace
}  // namespace mochi::test
