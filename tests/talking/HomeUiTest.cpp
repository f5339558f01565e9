// The home scene's controller as the child uses it: the curtain opening, the game selector, a
// room's button closing the curtain and travelling through "AdsScene" to the room, greyed rooms,
// the collection screen, the back key, and pause and resume. Presses are real touches on the
// buttons' screen places.
#include <string>
#include <vector>

#include "ads/AdsTransition.h"
#include "collection/TalkingCollectionCell.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "talking/RoomButton.h"
#include "talking/TalkingFixture.h"
#include "talking/TalkingSceneUi.h"
#include "talking/TalkingUiController.h"

namespace {

using mochi::Evento;

/// Notes the curtain's two bus events with the frame they came in, and every scene entered.
struct Road {
  // Bus events and scene names share this one list, so comparing it with an expected vector checks
  // their order relative to each other, and a repeated or extra step fails too.
  std::vector<std::string> steps;
};

// Both handlers follow `road` without a null check, so it has to be set before the probe can
// receive an event.
class RoadProbe : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("TransitionOut", &RoadProbe::TransitionOut),
                 host::On("Exit", &RoadProbe::Exit))
  Road* road = nullptr;
  void TransitionOut() { road->steps.push_back("TRANSITION_OUT"); }
  void Exit() { road->steps.push_back("EXIT"); }
};

class HomeUi : public mochi::test::TalkingFixture {
 protected:
  /// The home scene with AdsScene and, for each name, a stand-in room scene.
  void Open(std::initializer_list<const char*> rooms = {}) {
    for (const char* room : rooms) {
      app.engine.Scenes().Register(room, [room](host::Engine& e) { e.CreateObject(room); });
    }
    mochi::RegisterAdsScene(app.engine.Scenes());
    Load();
    talking->_debugMuteListening = true;
    home = app.engine.FindComponent<mochi::TalkingUiController>();
    ASSERT_TRUE(home);
  }
  host::GameObject* Find(const std::string& path) { return app.engine.Find(path); }
  /// Presses and releases the middle of a UI element, as a finger would.
  void Press(const std::string& path) {
    host::GameObject* o = Find(path);
    ASSERT_TRUE(o) << path;
    auto* rect = o->GetComponent<host::RectTransform>();
    glm::vec2 corners[4];
    rect->CanvasCorners(corners);
    const glm::vec2 screen = rect->GetCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    app.platform.touches.Down(0, screen);
    app.Step();
    app.platform.touches.Up(0, screen);
    app.Step();
  }
  /// The collection file as the data manager holds it once loaded: two apps, one installed.
  void HoldCollection() {
    app.platform.os.installedApps = {"com.example.owl"};
    mochi::ModelCollection file;
    for (const char* name : {"Zebra", "Owl"}) {
      mochi::ModelCell cell;
      cell.enabled = true;
      cell.name = name;
      cell.packageName = std::string("com.example.") + (name[0] == 'Z' ? "zebra" : "owl");
      cell.url = "https://example.com/apps/" + cell.packageName;
      file.collection.push_back(cell);
    }
    mochi::DataManager::Manager().collection = file;
  }
  std::vector<std::string> CellNames(mochi::TalkingUiController& controller) {
    std::vector<std::string> names;
    for (const auto& child : controller.verticalLayout->Children()) {
      if (auto* cell = child->GetComponent<mochi::TalkingCollectionCell>()) {
        names.push_back(cell->nameCell->text);
      }
    }
    return names;
  }
  glm::vec2 PanelAt(mochi::TalkingUiController& controller) {
    return controller.collection->GetComponent<host::RectTransform>()->anchoredPosition;
  }
  int Count(const std::string& id) {
    return static_cast<int>(std::count(analytics.begin(), analytics.end(), id));
  }
  mochi::MoveUIelement& Curtain() {
    return *home->cortinilla->GetComponent<mochi::MoveUIelement>();
  }
  std::string Scene() { return app.engine.Scenes().ActiveSceneName(); }
  bool Has(const std::string& id) {
    return std::find(analytics.begin(), analytics.end(), id) != analytics.end();
  }

  // Null until Open has run, and tied to the scene loaded there. After another load of the home
  // scene the controller has to be looked up again, as the pause test does.
  mochi::TalkingUiController* home = nullptr;
};

TEST_F(HomeUi, TheCurtainSlidesOpenAsTheSceneStarts) {
  Open();
  EXPECT_TRUE(home->cortinilla->ActiveSelf());
  EXPECT_TRUE(Has("EnterScene:Talking"));
  const float width = home->canvas->Size().x;
  // The opening ends when the curtain switches itself off, so that is the condition to wait for,
  // with one second as the limit.
  ASSERT_TRUE(RunUntil([&] { return !home->cortinilla->ActiveSelf(); }, 1.0));
  EXPECT_FLOAT_EQ(Curtain().currentPosition.x, width);  // off to the right, then switched off
  EXPECT_FALSE(Curtain().IsStartPosition());
}

TEST_F(HomeUi, TheGamesButtonSlidesTheSelectorUpOverADimmedRoom) {
  Open();
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/GamesButton");
  mochi::MoveUIelement& selector = *home->gameSelector.Get();
  EXPECT_TRUE(selector.Object().ActiveSelf());
  EXPECT_TRUE(home->UiBackground->Object().ActiveSelf());
  EXPECT_TRUE(Has("Interaction:Talking:ButtonPressed:GameSelector"));
  EXPECT_EQ(home->selectorText->text, "Let's play!");
  app.RunSeconds(0.6);
  EXPECT_EQ(selector.currentPosition, glm::vec2(0.0f));
  EXPECT_TRUE(Log().Contains(">ADS hide banner"));  // the banner would cover the last row
  EXPECT_FLOAT_EQ(home->UiBackground->alpha, home->UiBackground->maxAlpha);

  // The close button slides it back down; there it switches itself and the dimming off.
  Press("Canvas/GameSelector/Close");
  app.RunSeconds(0.6);
  EXPECT_FALSE(selector.Object().ActiveSelf());
  EXPECT_FALSE(home->UiBackground->Object().ActiveSelf());
  EXPECT_TRUE(Log().Contains("show banner"));
}

TEST_F(HomeUi, ARoomsButtonClosesTheCurtainAndGoesThroughAdsSceneToTheRoom) {
  Open({"Mochi_Dance"});
  int readAhead = 0;  // the room's large sounds: read while the curtain closes and the ad shows
  app.engine.Scenes().RegisterReadAhead("Mochi_Dance",
                                        [&readAhead](host::Engine&) { ++readAhead; });
  app.RunSeconds(1.0);
  Road road;
  app.engine.Build([&] {
    auto& probe = app.engine.CreateObject("Probe").AddComponent<RoadProbe>();
    probe.road = &road;
    mochi::EventManager::Manager().Listen(probe, Evento::TRANSITION_OUT);
    mochi::EventManager::Manager().Listen(probe, Evento::EXIT);
  });
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  Press("Canvas/GameSelector/Rooms/Mochi_Dance");
  EXPECT_EQ(home->nextScene, "Mochi_Dance");
  EXPECT_EQ(readAhead, 1);
  EXPECT_TRUE(home->cortinilla->ActiveSelf());
  EXPECT_TRUE(Has("Interaction:Talking:ButtonPressed:Mochi_Dance"));
  EXPECT_FALSE(mochi::AdsBanner::Of(app.engine).IsBannerTop());

  std::string last = Scene();
  for (int frame = 0; frame < 120 && last != "Mochi_Dance"; ++frame) {
    app.Step();
    if (Scene() != last) road.steps.push_back(last = Scene());
  }
  EXPECT_EQ(road.steps,
            (std::vector<std::string>{"TRANSITION_OUT", "EXIT", "AdsScene", "Mochi_Dance"}));
  EXPECT_EQ(mochi::DataManager::Manager().nextScene, "Mochi_Dance");
  EXPECT_EQ(Log().Count("cambio de scena"), 1);
  EXPECT_EQ(readAhead, 2);  // again on leaving through "AdsScene": whatever is not there yet
}

TEST_F(HomeUi, TheMusicRoomPutsTheBannerAtTheTopAndTheHomeSceneBringsItBack) {
  Open({"Mochi_Music"});
  app.RunSeconds(1.0);
  home->OpenScene("Mochi_Music");
  // Checked before any frame has run: the banner moves within the OpenScene call itself, not on
  // arrival in the room.
  EXPECT_TRUE(mochi::AdsBanner::Of(app.engine).IsBannerTop());
  ASSERT_TRUE(RunUntil([&] { return Scene() == "Mochi_Music"; }, 3.0));
  // The room has replaced the home scene by now, so from here on the test reads the banner and
  // leaves `home` alone.
  app.engine.Scenes().LoadScene("TalkingScene");
  app.RunFrames(2);
  EXPECT_FALSE(mochi::AdsBanner::Of(app.engine).IsBannerTop());
}

TEST_F(HomeUi, ARoomNotInThisBuildIsGreyedAndItsButtonOnlyLogs) {
  Open({"Game_Drop"});
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  host::GameObject* open = Find("Canvas/GameSelector/Rooms/Game_Drop");
  host::GameObject* closed = Find("Canvas/GameSelector/Rooms/Mochi_Photo");
  ASSERT_TRUE(open && closed);
  EXPECT_FALSE(open->Find("Locked")->ActiveSelf());
  EXPECT_TRUE(closed->Find("Locked")->ActiveSelf());
  EXPECT_LT(closed->GetComponent<host::Image>()->color.a, 1.0f);
  EXPECT_EQ(open->GetComponent<host::Image>()->color, glm::vec4(1.0f));

  Press("Canvas/GameSelector/Rooms/Mochi_Photo");
  app.RunSeconds(1.0);
  EXPECT_TRUE(Log().Contains("the room Mochi_Photo is not in this build yet"));
  EXPECT_EQ(home->nextScene, "TalkingScene");
  EXPECT_FALSE(home->cortinilla->ActiveSelf());
  EXPECT_EQ(Scene(), "TalkingScene");
  EXPECT_EQ(std::size(mochi::kGameSelectorRooms), 7u);
  // One button a room, in the table's order (the scene list's ROOMS).
  host::GameObject* rooms = Find("Canvas/GameSelector/Rooms");
  ASSERT_TRUE(rooms);
  ASSERT_EQ(rooms->ChildCount(), std::size(mochi::kGameSelectorRooms));
  for (std::size_t i = 0; i < std::size(mochi::kGameSelectorRooms); ++i) {
    EXPECT_EQ(rooms->Child(i)->Name(), mochi::kGameSelectorRooms[i].scene);
  }
}

TEST_F(HomeUi, BackClosesTheSelectorThenSendsTheAppToTheBackground) {
  Open();
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  app.platform.PressBack();
  // The selector switches off only at the end of its slide down, hence the wait before checking it
  // and pressing back again.
  app.RunSeconds(0.6);
  EXPECT_FALSE(home->gameSelector->Object().ActiveSelf());
  EXPECT_EQ(app.platform.os.backgroundMoves, 0);
  app.platform.PressBack();
  app.Step();
  EXPECT_EQ(app.platform.os.backgroundMoves, 1);
  EXPECT_EQ(app.platform.os.quits, 0);
  EXPECT_EQ(Scene(), "TalkingScene");
}

TEST_F(HomeUi, PauseAndResumeReloadTheHomeSceneWithoutTheCurtain) {
  Open();
  app.RunSeconds(1.0);
  const int entered = Log().Count("cambio de scena");
  const host::Ref<mochi::TalkingUiController> before = home->RefAs<mochi::TalkingUiController>();
  app.engine.SetPaused(true);
  EXPECT_TRUE(mochi::DataManager::Manager().fromPause);
  EXPECT_FALSE(mochi::DataManager::Manager().fromCollection);
  app.engine.SetPaused(false);
  app.RunFrames(1);  // the scene is built, started and drawn: the curtain never shows
  auto* built = app.engine.FindComponent<mochi::TalkingUiController>();
  ASSERT_TRUE(built);
  EXPECT_FALSE(built->cortinilla->ActiveInHierarchy());
  app.RunFrames(1);
  auto* reloaded = app.engine.FindComponent<mochi::TalkingUiController>();
  ASSERT_TRUE(reloaded);
  EXPECT_TRUE(before.IsDestroyed());  // a new load of the scene
  EXPECT_EQ(Scene(), "TalkingScene");
  EXPECT_FALSE(reloaded->cortinilla->ActiveSelf());  // no curtain animation
  EXPECT_FALSE(reloaded->cortinilla->GetComponent<mochi::MoveUIelement>()->IsStartPosition());
  EXPECT_FALSE(mochi::DataManager::Manager().fromPause);
  EXPECT_EQ(Log().Count("cambio de scena"), entered);  // directly, not through AdsScene
}

/// A banner that remembers whether it is shown.
class ShownBanner final : public mochi::AdsBanner {
 public:
  bool IsBannerTop() override { return top; }
  void SetBannerTop(bool t) override { top = t; }
  int GetBannerHeightInPixels() override { return 150; }
  void ToggleBanner(bool show) override { shown = show; }
  void LoadBanner() override {}
  bool top = false;
  bool shown = true;
};

TEST_F(HomeUi, PausedWithTheSelectorOpenTheResumedHomeShowsItsBannerAgain) {
  Open();
  ShownBanner banner;
  mochi::AdsBanner::Use(app.engine, [&]() -> mochi::AdsBanner& { return banner; });
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  ASSERT_FALSE(banner.shown);  // the selector's last row would be under it
  const host::Ref<mochi::TalkingUiController> before = home->RefAs<mochi::TalkingUiController>();
  app.engine.SetPaused(true);
  app.engine.SetPaused(false);
  app.RunFrames(3);
  auto* reloaded = app.engine.FindComponent<mochi::TalkingUiController>();
  ASSERT_TRUE(reloaded && before.IsDestroyed());
  EXPECT_FALSE(reloaded->gameSelector->Object().ActiveSelf());  // the selector starts closed
  EXPECT_TRUE(banner.shown);                                    // and so the banner shows
  // Opening and closing the selector hides and shows it as before.
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  EXPECT_FALSE(banner.shown);
  Press("Canvas/GameSelector/Close");
  app.RunSeconds(0.6);
  EXPECT_TRUE(banner.shown);
  mochi::AdsBanner::Use(app.engine, {});
}

TEST_F(HomeUi, TheCollectionButtonSlidesUpTheListBuiltOnceAndItsExitBringsMochiBack) {
  HoldCollection();
  Open();
  app.RunSeconds(1.0);
  const float height = home->canvas->Size().y;
  EXPECT_EQ(PanelAt(*home), glm::vec2(0.0f, -height));  // waiting one screen below
  Press("Canvas/HomeButtons/CollectionButton");
  EXPECT_EQ(Count("Interaction:Talking:ButtonPressed:Collection"), 1);
  // Mochi stays in the room while the panel slides up and goes once the panel covers it all.
  int sliding = 0;
  while (PanelAt(*home) != glm::vec2(0.0f) && sliding < 60) {
    ASSERT_TRUE(home->mochi->ActiveSelf()) << "panel at y " << PanelAt(*home).y;
    app.Step();
    ++sliding;
  }
  EXPECT_GE(sliding, 25);  // half a second of sliding
  EXPECT_FALSE(home->mochi->ActiveSelf());
  app.RunSeconds(0.2);
  EXPECT_EQ(PanelAt(*home), glm::vec2(0.0f));
  EXPECT_TRUE(Has("EnterScene:Collection"));
  EXPECT_EQ(CellNames(*home), std::vector<std::string>{"Zebra"});  // the installed app is left out
  EXPECT_EQ(Count("AppInstalled_Owl:Collection"), 1);

  Press("Canvas/Collection/Cabecera/ExitButton");
  EXPECT_TRUE(home->mochi->ActiveSelf());
  app.RunSeconds(0.7);
  EXPECT_EQ(PanelAt(*home), glm::vec2(0.0f, -height));

  // The second opening reuses the cells.
  Press("Canvas/HomeButtons/CollectionButton");
  app.RunSeconds(0.7);
  EXPECT_EQ(PanelAt(*home), glm::vec2(0.0f));
  EXPECT_EQ(CellNames(*home), std::vector<std::string>{"Zebra"});
  EXPECT_EQ(Count("AppInstalled_Owl:Collection"), 1);
  EXPECT_EQ(Count("Interaction:Talking:ButtonPressed:Collection"), 2);
}

TEST_F(HomeUi, OpeningTheCollectionWithTheSelectorOpenClosesTheSelectorFirst) {
  HoldCollection();
  Open();
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/GamesButton");
  app.RunSeconds(0.6);
  home->OpenCollection();
  app.RunSeconds(0.7);
  EXPECT_FALSE(home->gameSelector->Object().ActiveSelf());
  EXPECT_FALSE(home->UiBackground->Object().ActiveSelf());
  EXPECT_EQ(PanelAt(*home), glm::vec2(0.0f));
}

TEST_F(HomeUi, PausedWithTheCollectionOpenTheHomeSceneComesBackWithItOpen) {
  HoldCollection();
  Open();
  app.RunSeconds(1.0);
  Press("Canvas/HomeButtons/CollectionButton");
  app.RunSeconds(0.7);
  const host::Ref<mochi::TalkingUiController> before = home->RefAs<mochi::TalkingUiController>();
  app.engine.SetPaused(true);
  EXPECT_TRUE(mochi::DataManager::Manager().fromPause);
  EXPECT_TRUE(mochi::DataManager::Manager().fromCollection);
  app.engine.SetPaused(false);
  app.RunFrames(3);
  EXPECT_TRUE(before.IsDestroyed());
  auto* reloaded = app.engine.FindComponent<mochi::TalkingUiController>();
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(Scene(), "TalkingScene");
  EXPECT_FALSE(reloaded->cortinilla->ActiveSelf());  // no curtain animation
  EXPECT_EQ(PanelAt(*reloaded), glm::vec2(0.0f));    // open at once, without sliding
  EXPECT_FALSE(reloaded->collection->GetComponent<mochi::MoveUIelement>()->isMoving);
  EXPECT_FALSE(reloaded->mochi->ActiveSelf());
  EXPECT_EQ(CellNames(*reloaded), std::vector<std::string>{"Zebra"});   // a new list
  EXPECT_EQ(Count("Interaction:Talking:ButtonPressed:Collection"), 1);  // no second press
  EXPECT_FALSE(mochi::DataManager::Manager().fromPause);
  EXPECT_FALSE(mochi::DataManager::Manager().fromCollection);

  // Closed, it slides down and Mochi is back; a pause now leaves it closed after the resume.
  Press("Canvas/Collection/Cabecera/ExitButton");
  app.RunSeconds(0.7);
  EXPECT_TRUE(reloaded->mochi->ActiveSelf());
  app.engine.SetPaused(true);
  EXPECT_FALSE(mochi::DataManager::Manager().fromCollection);
  app.engine.SetPaused(false);
  app.RunFrames(3);
  auto* again = app.engine.FindComponent<mochi::TalkingUiController>();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->mochi->ActiveSelf());
  EXPECT_EQ(PanelAt(*again), glm::vec2(0.0f, -again->canvas->Size().y));
}

}  // namespace
