// The hearts game on the headless platform, seeded, with a recording analytics SDK: the scene
// built in place and driven through its bus, its fingers on the plates, and its hearts placed
// in the cones.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/CountDown.h"
#include "core/ui/MoveUIelement.h"
#include "games/hearts/HeartsScene.h"
#include "games/hearts/Hearts_Altavoz.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "games/hearts/Hearts_Cono.h"
#include "games/hearts/Hearts_FinalScore.h"
#include "games/hearts/Hearts_Game.h"
#include "games/hearts/Hearts_IntroScreen.h"
#include "games/hearts/Hearts_Light.h"
#include "games/hearts/Hearts_Player.h"
#include "games/hearts/Hearts_Score.h"
#include "games/hearts/Hearts_Spawneable.h"
#include "games/hearts/Hearts_Spawner.h"
#include "games/hearts/Hearts_UiControl.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/physics/Physics.h"
#include "host/render/RenderSystem.h"
#include "host/thread/FileWorker.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/BlobShadow.h"
#include "host/world/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "support/FixedBanner.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "support/StandInScenes.h"

namespace mochi::test {
namespace {

using namespace hearts_stage;

class HeartsGame : public ::testing::Test, public SceneFixture {
 public:
  HeartsGame() : SceneFixture(540, 960) {}

  std::vector<std::string> analytics;
  Hearts_Game* game = nullptr;
  Hearts_UiControl* control = nullptr;

  void Open(std::uint64_t seed = 5) {
    RecordAnalytics(analytics);
    RegisterStandInScenes(app.engine.Scenes(), {scenes::kAds});
    app.engine.Scenes().Register(
        "Game_Hearts", [seed](host::Engine& e) { BuildHeartsScene(e, HeartsSceneOptions{seed}); });
    Load("Game_Hearts");
    game = app.engine.FindComponent<Hearts_Game>();
    control = app.engine.FindComponent<Hearts_UiControl>();
    ASSERT_TRUE(game && control);
    ASSERT_TRUE(RunUntil([&] { return OnScreen(*control->introScreen.Get()); }, 2.0));
  }
  static bool OnScreen(host::Component& panel) {
    auto* s = panel.GetComponent<MoveUIelement>();
    return panel.Object().ActiveInHierarchy() && !s->isMoving && !s->IsStartPosition();
  }
  /// A difficulty, then the count-down to its end.
  void Play(int level) {
    control->introScreen.Get()->ChooseLevel(level);
    ASSERT_TRUE(RunUntil([&] { return game->isPlaying; }, 5.0));
  }
  glm::vec2 Plate(int lane) { return TouchPoint({kLaneX[lane], 0.0f, kPlateZ}); }
  host::GameObject& Cone(int lane) {
    const char* names[] = {"Lanes/ConoRed", "Lanes/ConoBlue", "Lanes/ConoGreen"};
    return *app.engine.Find(names[lane]);
  }
  bool Up(int lane) { return Cone(lane).ActiveSelf(); }
  Hearts_Spawner& Spawner(int lane) {
    const char* names[] = {"Spawners/SpawnerRed", "Spawners/SpawnerBlue", "Spawners/SpawnerGreen"};
    return *app.engine.Find(names[lane])->GetComponent<Hearts_Spawner>();
  }
  std::vector<Hearts_Spawneable*> Hearts() {
    std::vector<Hearts_Spawneable*> out;
    for (int lane = 0; lane < 3; ++lane) {
      for (const auto& child : Spawner(lane).Object().Children()) {
        if (child->BeingDestroyed()) continue;
        if (auto* h = child->GetComponent<Hearts_Spawneable>()) out.push_back(h);
      }
    }
    return out;
  }
  int Score() { return control->score.Get()->puntuacion; }
  bool Has(const std::string& id) {
    return std::find(analytics.begin(), analytics.end(), id) != analytics.end();
  }
};

TEST(HeartsScene, TheSongIsReadAheadOnTheWorkerAndTheSceneTakesIt) {
  SceneFixture scene(540, 960);
  RegisterStandInScenes(scene.app.engine.Scenes(), {scenes::kAds});
  RegisterHeartsScene(scene.app.engine.Scenes());
  auto& sounds = scene.app.engine.Service<host::AudioLibrary>();
  scene.app.engine.Scenes().ReadAhead(scenes::kHearts);
  EXPECT_EQ(sounds.Preloading(), 1u);
  scene.app.engine.FileWorker().WaitIdle();
  scene.app.Step();
  EXPECT_EQ(sounds.Preloading(), 0u);
  const auto song = sounds.Load("Sounds/hearts_song.wav");
  ASSERT_NE(song, nullptr);
  scene.Load(scenes::kHearts);
  auto* audio = Hearts_AudioManager::Manager();
  ASSERT_TRUE(audio && audio->musicAudioSource.Get());
  EXPECT_EQ(audio->musicAudioSource.Get()->Clip(), song);
  EXPECT_FLOAT_EQ(audio->endTimer, song->Length());
  scene.app.engine.Scenes().ReadAhead(scenes::kHearts);  // loaded: nothing more to read
  EXPECT_EQ(sounds.Preloading(), 0u);
}

TEST_F(HeartsGame, FingersOnThePlatesRaiseTheirConesAsTheFingerTableSays) {
  Open();
  Play(2);
  auto& touches = app.platform.touches;
  using C = CollisioningOn;
  auto held = [&](int i) { return game->touchCollisioningOnList[static_cast<std::size_t>(i)]; };

  // A finger down on red raises red; moved to blue, red drops at once and blue rises.
  touches.Down(0, Plate(0));
  app.Step();
  EXPECT_TRUE(Up(0));
  EXPECT_EQ(held(0), C::RED);
  touches.Move(0, Plate(1));
  app.Step();
  EXPECT_FALSE(Up(0));
  EXPECT_TRUE(Up(1));
  EXPECT_EQ(held(0), C::BLUE);
  app.Step();
  // Lifted over blue: blue fades out and is switched off at the end of its fade.
  touches.Up(0, Plate(1));
  app.Step();
  EXPECT_EQ(held(0), C::NONE);
  EXPECT_TRUE(Up(1));
  app.RunSeconds(0.3);
  EXPECT_FALSE(Up(1));

  // Three fingers on three plates raise three cones; a fourth finger changes nothing.
  for (int lane = 0; lane < 3; ++lane) touches.Down(lane, Plate(lane));
  app.Step();
  EXPECT_TRUE(Up(0));
  EXPECT_TRUE(Up(1));
  EXPECT_TRUE(Up(2));
  EXPECT_EQ(held(0), C::RED);
  EXPECT_EQ(held(1), C::BLUE);
  EXPECT_EQ(held(2), C::GREEN);
  touches.Down(3, Plate(0) + glm::vec2(0.0f, 400.0f));  // the fourth, up over no plate
  touches.Up(0, Plate(0) + glm::vec2(0.0f, 400.0f));    // the first lifted over no plate
  app.Step();
  EXPECT_EQ(held(0), C::NONE);
  EXPECT_TRUE(Up(0));  // forgotten, but still raised
  for (int f : {1, 2, 3}) touches.Up(f, Plate(f == 3 ? 0 : f));
  app.Step();
  app.RunSeconds(0.3);

  // A finger sliding from a plate to something that is not a plate (the backdrop behind Mochi
  // has no shape; the red cone's own shape is passed through) drops its cone only on a shape.
  touches.Down(0, Plate(2));
  app.Step();
  EXPECT_TRUE(Up(2));
  touches.Move(0, glm::vec2(270.0f, 900.0f));  // high on the screen: no shape at all
  app.Step();
  EXPECT_TRUE(Up(2));
  EXPECT_EQ(held(0), C::GREEN);
  touches.Up(0, glm::vec2(270.0f, 900.0f));
  app.Step();

  // After the song the cones are down and fingers do nothing.
  EventManager::Manager().Send(Evento::ENDGAME);
  EXPECT_FALSE(Up(0) || Up(1) || Up(2));
  touches.Down(0, Plate(0));
  app.Step();
  EXPECT_FALSE(Up(0));
  touches.Up(0, Plate(0));
  app.Step();
}

TEST_F(HeartsGame, TheConeCatchesByTheShapeItMeetsAndTheCaughtHeartGoesAfterItsAnimation) {
  Open();
  Play(2);
  EventManager::Manager().Send(Evento::STOP_SPAWNER);
  const struct {
    const char* shape;
    int points;
    const char* state;
  } cases[] = {{"PerfectCollider", 100, "Perfect"},
               {"NormalCollider", 50, "Normal"},
               {"NormalColliderBack", 50, "Normal"}};
  int total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Hearts_Spawneable* heart = Spawner(0).Spawn();
    ASSERT_TRUE(heart);
    app.Step();
    heart->StopSpawneable();
    // Put the named shape's centre on the cone, then raise the cone.
    host::GameObject* shape = nullptr;
    for (const auto& child : heart->Object().Children()) {
      if (child->Name() == c.shape) shape = child.get();
    }
    ASSERT_TRUE(shape);
    const float offset = shape->transform.localPosition.z;
    heart->Object().SetWorldPosition({kLaneX[0], kHeartY, kPlateZ - offset});
    const host::Ref<host::GameObject> ref = heart->Object().GetRef();
    host::BlobShadow* shadow = heart->shadow.Get();
    const float reach = shadow->farClipPlane;
    app.platform.touches.Down(0, Plate(0));
    app.Step();
    app.platform.touches.Up(0, Plate(0));
    total += c.points;
    EXPECT_EQ(Score(), total);
    app.Step();  // the trigger, set in this frame's trigger pass, is taken in the next
    EXPECT_EQ(heart->animator.Get()->CurrentStateName(0), c.state);
    for (const auto& box : heart->listCollider) EXPECT_FALSE(box.Get()->Enabled());
    EXPECT_FALSE(heart->isMoving);
    EXPECT_LT(shadow->farClipPlane, reach);  // the shadow melts away
    // Its animation done, the removal hook takes the heart.
    EXPECT_TRUE(RunUntil([&] { return ref.Get() == nullptr; }, 1.0));
    app.RunSeconds(0.3);
  }
  // A shape of another name is nothing to the cone.
  Hearts_Spawneable* heart = Spawner(0).Spawn();
  app.Step();
  Cone(0).SetActive(true);
  Cone(0).GetComponent<Hearts_Cono>()->Catch("Mesh", heart->Object());
  EXPECT_EQ(Score(), total);
  EXPECT_TRUE(heart->isMoving);
}

TEST_F(HeartsGame, TheDifficultySetsTheSpeedAndThePausesOfEverySpawner) {
  const struct {
    int level;
    float speed, minPause, maxPause;
  } table[] = {
      {1, 1.5f, 3.0f, 5.0f}, {2, 2.0f, 2.0f, 4.0f}, {3, 2.3f, 1.5f, 3.0f}, {7, 2.0f, 1.5f, 3.0f}};
  Open();
  for (const auto& row : table) {
    SCOPED_TRACE(row.level);
    EventManager::Manager().Send(Evento::LEVEL, host::Value(row.level));
    for (int lane = 0; lane < 3; ++lane) {
      Hearts_Spawner& s = Spawner(lane);
      EXPECT_FLOAT_EQ(s.velocity, row.speed);
      float low = 100.0f, high = 0.0f;
      for (int i = 0; i < 400; ++i) {
        s.NextSpawn();
        const float pause = s.nextSpawn - app.engine.Clock().Time();
        low = std::min(low, pause);
        high = std::max(high, pause);
      }
      EXPECT_GE(low, row.minPause);
      EXPECT_LE(high, row.maxPause);
      EXPECT_LT(low, row.minPause + 0.1f);
      EXPECT_GT(high, row.maxPause - 0.1f);
    }
    EventManager::Manager().Send(Evento::INITGAME);
    app.RunSeconds(1.0);
  }
  // An uncaught heart travels at its lane's speed and goes silently past the end.
  Play(3);
  EventManager::Manager().Send(Evento::STOP_SPAWNER);
  Hearts_Spawneable* heart = Spawner(1).Spawn();
  const host::Ref<host::GameObject> ref = heart->Object().GetRef();
  app.RunSeconds(1.0);
  EXPECT_NEAR(heart->Object().WorldPosition().z, kAppearZ - 2.3f, 0.05f);
  EXPECT_TRUE(RunUntil([&] { return ref.Get() == nullptr; }, 9.0));
  EXPECT_EQ(Score(), 0);
}

TEST_F(HeartsGame, TheProgressBarReachesItsFinishAsTheSongEnds) {
  Open();
  Hearts_AudioManager* audio = Hearts_AudioManager::Manager();
  ASSERT_TRUE(audio);
  EXPECT_GT(audio->endTimer, 50.0f);  // the song's own length, not the default 10 s
  audio->endTimer = 8.0f;  // a short game: the bar reads the length when it is first shown
  Play(1);
  Hearts_Score& bar = *control->score.Get();
  host::RectTransform& rect = *bar.progressBar.Get();
  const float finish = bar.progressBarFinishPosition.x;
  ASSERT_LT(finish, 0.0f);
  EXPECT_FLOAT_EQ(bar.musicTimeDuration, audio->endTimer);
  const float start = app.engine.Clock().Time();
  app.RunSeconds(audio->endTimer / 2.0f);
  EXPECT_NEAR(rect.anchoredPosition.x, finish / 2.0f, std::abs(finish) * 0.01f);
  bool ended = false;
  float barAtEnd = 0.0f, endedAt = 0.0f;
  RunUntil(
      [&] {
        if (!audio->isPlaying && !ended) {
          ended = true;
          barAtEnd = rect.anchoredPosition.x;
          endedAt = app.engine.Clock().Time();
        }
        return ended;
      },
      audio->endTimer);
  ASSERT_TRUE(ended);
  EXPECT_NEAR(endedAt - start, audio->endTimer, 0.05f);
  EXPECT_FLOAT_EQ(barAtEnd, finish);
  EXPECT_FALSE(bar.isPlaying);
  app.RunSeconds(1.0);
  EXPECT_TRUE(OnScreen(*control->finalScore.Get()));
  // The stage rests: beams on, Mochi back in its idle dance.
  for (int i = 1; i <= 4; ++i) {
    auto* lamp = app.engine.Find("Show/Light" + std::to_string(i));
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->GetComponent<Hearts_Light>()->isOn);
  }
  EXPECT_EQ(app.engine.FindComponent<Hearts_Player>()->animator.Get()->CurrentStateName(0),
            "Sweet Dancing 0");
  EXPECT_TRUE(Has("Interaction:GameHearts:DifficultyModeSelected:Easy"));
}

TEST_F(HeartsGame, TheBestScoreIsKeptPerDifficultyAndOnlyABetterScoreReplacesIt) {
  Open();
  DataManager& store = DataManager::Manager();
  const struct {
    int level;
    int score;
    DataField key;
    int before, after;
    bool amazing;
  } cases[] = {{2, 150, DataField::HEARTS_NORMAL_BEST_SCORE, 0, 150, true},
               {2, 150, DataField::HEARTS_NORMAL_BEST_SCORE, 150, 150, false},
               {1, 0, DataField::HEARTS_EASY_BEST_SCORE, 0, 0, false},
               {3, 50, DataField::HEARTS_HARD_BEST_SCORE, 0, 50, true},
               {9, 200, DataField::HEARTS_NORMAL_BEST_SCORE, 150, 200, true}};
  int count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.score));
    EXPECT_EQ(store.GetInt(c.key), c.before);
    control->Level(c.level);
    control->score.Get()->Object().SetActive(true);
    control->score.Get()->puntuacion = c.score;
    control->EndGame();
    EXPECT_EQ(store.GetInt(c.key), c.after);
    if (c.amazing) ++count;
    EXPECT_EQ(store.GetInt(DataField::NEW_BEST_SCORE_COUNT), count);
    Hearts_FinalScore& final = *control->finalScore.Get();
    EXPECT_EQ(final.greatJobText.Get()->text, c.amazing ? "Amazing!" : "Great job!");
    EXPECT_EQ(final.puntos.Get()->text, std::to_string(c.score));
    EXPECT_EQ(final.recordNormal.Get()->text,
              std::to_string(store.GetInt(DataField::HEARTS_NORMAL_BEST_SCORE)));
    app.RunSeconds(0.7);
    control->StartCountDown();
    app.RunSeconds(0.7);
  }
  EXPECT_EQ(store.GetInt(DataField::HEARTS_EASY_BEST_SCORE), 0);
  // The menu shows the three.
  EventManager::Manager().Send(Evento::INITGAME);
  app.RunSeconds(1.0);
  Hearts_IntroScreen& menu = *control->introScreen.Get();
  EXPECT_EQ(menu.recordEasy.Get()->text, "0");
  EXPECT_EQ(menu.recordNormal.Get()->text, "200");
  EXPECT_EQ(menu.recordHard.Get()->text, "50");
}

TEST_F(HeartsGame, TheBackButtonReturnsToTheMenuAndTheBackKeyLeaves) {
  Open();
  Play(2);
  app.RunSeconds(3.0);
  control->score.Get()->Back();
  app.RunSeconds(1.0);
  EXPECT_TRUE(OnScreen(*control->introScreen.Get()));
  EXPECT_FALSE(Hearts_AudioManager::Manager()->isPlaying);
  EXPECT_TRUE(Hearts().empty());
  EXPECT_TRUE(Has("Interaction:GameHearts:ButtonPressed:BackIngame"));
  app.platform.PressBack();
  EXPECT_TRUE(RunUntil([&] { return app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 3.0));
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
  EXPECT_EQ(Hearts_AudioManager::Manager(), nullptr);
}

TEST(HeartsLayout, TheCameraTiltsDownByTheBannersShareOfTheScreen) {
  EXPECT_FLOAT_EQ(Hearts_UiControl::CameraTilt(100.0f, 1000.0f, 1000.0f) + 2.8f, 6.1f);
  EXPECT_FLOAT_EQ(Hearts_UiControl::CameraTilt(0.0f, 1000.0f, 1000.0f), 0.0f);
  EXPECT_FLOAT_EQ(Hearts_UiControl::CameraTilt(0.0f, 1000.0f, 1100.0f), 3.3f);
  EXPECT_FLOAT_EQ(Hearts_UiControl::CameraTilt(100.0f, 1000.0f, 1100.0f), 6.6f);
}

// The software renderer copies the stage's floor and lanes from pictures it keeps while they do
// not change: a frame of play drawn that way must show what drawing everything anew shows (a
// picture that covered one pixel more than its mesh showed the sheet's dark neighbours as dots).
TEST(HeartsLayout, TheStageCameraIsTiltedClearOfTheBannerAndTheStripFromTheFirstFrame) {
  struct Case {
    int banner;     // pixels; 0: no banner configured
    int strip;      // pixels the system keeps below the screen
    float degrees;  // expected downward turn; 0: the camera as the scene placed it
  };
  // On a 960-pixel screen: 150 / 960 × 33 = 5.156 and 100 / 960 × 33 = 3.4375, plus 2.8.
  const Case cases[] = {{0, 0, 0.0f}, {150, 0, 7.95625f}, {0, 100, 6.2375f}, {150, 100, 11.39375f}};
  glm::quat placed{1.0f, 0.0f, 0.0f, 0.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.banner) + " " + std::to_string(c.strip));
    SceneFixture scene(540, 960);
    scene.app.platform.os.screen.fullDisplayHeight = 960 + c.strip;
    auto banner = std::make_shared<FixedBanner>(false, c.banner);
    AdsBanner::Use(scene.app.engine, [banner]() -> AdsBanner& { return *banner; });
    if (c.banner > 0) {
      ModelAdsConfig ads;
      ads.hasBanner = true;
      DataManager::Manager().adsConfig = ads;
    }
    scene.app.engine.Scenes().Register("AdsScene", [](host::Engine& e) { e.CreateObject("Ads"); });
    scene.app.engine.Scenes().Register(
        "Game_Hearts", [](host::Engine& e) { BuildHeartsScene(e, HeartsSceneOptions{5}); });
    // The frame that builds the scene draws it before anything has started: tilted already.
    scene.Load("Game_Hearts", 1);
    auto* control = scene.app.engine.FindComponent<Hearts_UiControl>();
    ASSERT_TRUE(control && control->camera.Get());
    const glm::quat turned = control->camera.Get()->GetTransform().localRotation;
    scene.app.RunFrames(2);
    EXPECT_EQ(control->camera.Get()->GetTransform().localRotation, turned);
    EXPECT_LE(scene.Log().Count("the camera looks"), 1);
    if (c.degrees == 0.0f) {
      placed = turned;
      EXPECT_FALSE(scene.Log().Contains("the camera looks"));
      continue;
    }
    const glm::quat expected = glm::angleAxis(glm::radians(c.degrees), glm::vec3(1, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1.0f, 1e-6f);
    EXPECT_LT(std::abs(glm::dot(turned, placed)), 1.0f - 1e-6f) << "turned from where it was";
  }
}

TEST_F(HeartsGame,
       DuringTheSongTheSpeakersStartLateTheDancerDancesEveryThreeSecondsAndBeamsFlicker) {
  Open();
  std::vector<Hearts_Altavoz*> speakers;
  for (const char* name : {"Show/AltavozLeft", "Show/AltavozRight"}) {
    host::GameObject* o = app.engine.Find(name);
    ASSERT_TRUE(o) << name;
    speakers.push_back(o->GetComponent<Hearts_Altavoz>());
    ASSERT_TRUE(speakers.back() && speakers.back()->animator.Get());
  }
  std::vector<Hearts_Light*> lights;
  for (int i = 1; i <= 4; ++i) {
    host::GameObject* lamp = app.engine.Find("Show/Light" + std::to_string(i));
    ASSERT_TRUE(lamp);
    lights.push_back(lamp->GetComponent<Hearts_Light>());
  }
  auto* dancer = app.engine.FindComponent<Hearts_Player>();
  ASSERT_TRUE(dancer);
  const float frame = 1.0f / 60.0f;

  Play(2);
  const float started = app.engine.Clock().Time();  // START_PLAYING came this frame
  std::vector<float> startedWorking(speakers.size(), -1.0f);
  std::vector<float> dances{started};
  float lastPlanned = dancer->nextAnimation;
  EXPECT_FALSE(dancer->lastDance.empty());
  std::vector<std::vector<float>> onTimes(lights.size()), offTimes(lights.size());
  std::vector<bool> was(lights.size(), true);
  std::vector<float> since(lights.size(), started);
  while (app.engine.Clock().Time() - started < 12.0f) {
    app.Step();
    const float now = app.engine.Clock().Time();
    for (std::size_t i = 0; i < speakers.size(); ++i) {
      if (startedWorking[i] < 0.0f && speakers[i]->animator.Get()->GetBool("isWorking")) {
        startedWorking[i] = now;
      }
    }
    if (dancer->nextAnimation != lastPlanned) {
      lastPlanned = dancer->nextAnimation;
      dances.push_back(now);
      const auto& list = dancer->listaAnimaciones;
      EXPECT_NE(std::find(list.begin(), list.end(), dancer->lastDance), list.end());
    }
    for (std::size_t i = 0; i < lights.size(); ++i) {
      const bool on = lights[i]->isOn;
      EXPECT_EQ(lights[i]->conoLuz->ActiveSelf(), on);
      if (on == was[i]) continue;
      (was[i] ? onTimes : offTimes)[i].push_back(now - since[i]);
      was[i] = on;
      since[i] = now;
    }
  }
  // The speakers: each after its own delay from the song's start, within a frame.
  for (std::size_t i = 0; i < speakers.size(); ++i) {
    EXPECT_NEAR(startedWorking[i] - started, speakers[i]->startAfter, frame + 1e-4f) << i;
  }
  EXPECT_NE(speakers[0]->startAfter, speakers[1]->startAfter);
  // The dancer: at once, then every three seconds (the frame after each is due).
  ASSERT_GE(dances.size(), 4u);
  for (std::size_t i = 1; i < dances.size(); ++i) {
    EXPECT_NEAR(dances[i] - dances[i - 1], 3.0f, frame + 1e-4f) << i;
  }
  // The beams: on for 0.1 to 1 s, off for 0.1 to 0.5 s at a time (each ends in the first frame
  // after it is due), the first stretch on counted from the song's start.
  std::size_t ons = 0, offs = 0;
  float longestOn = 0.0f, longestOff = 0.0f;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    for (float d : onTimes[i]) {
      EXPECT_GE(d, 0.1f);
      EXPECT_LE(d, 1.0f + frame + 1e-4f);
      longestOn = std::max(longestOn, d);
    }
    for (float d : offTimes[i]) {
      EXPECT_GE(d, 0.1f);
      EXPECT_LE(d, 0.5f + frame + 1e-4f);
      longestOff = std::max(longestOff, d);
    }
    ons += onTimes[i].size();
    offs += offTimes[i].size();
  }
  EXPECT_GT(ons, 20u);
  EXPECT_GT(offs, 20u);
  EXPECT_GT(longestOn, 0.6f);  // the on stretches reach past the longest off ones
  EXPECT_GT(longestOff, 0.3f);

  // At the end of the game the speakers rest, the beams stay on and the dancer stops.
  EventManager::Manager().Send(Evento::ENDGAME);
  app.RunSeconds(2.0);
  for (Hearts_Altavoz* speaker : speakers) {
    EXPECT_FALSE(speaker->animator.Get()->GetBool("isWorking"));
  }
  for (Hearts_Light* light : lights) EXPECT_TRUE(light->isOn);
  EXPECT_FALSE(dancer->isPlaying);
}

TEST_F(HeartsGame, TheStageDrawnFromKeptPicturesLooksAsDrawnAnew) {
  Open();
  Play(2);
  app.RunSeconds(6.0);  // hearts in flight
  const host::DrawList list = app.engine.Service<host::RenderSystem>().BuildScreenList();
  auto kept = platform::render::SdlRenderer::CreateSoftware({540, 960});
  auto fresh = platform::render::SdlRenderer::CreateSoftware({540, 960});
  ASSERT_TRUE(kept && fresh);
  kept->SetKeepScreen(false);  // the same list drawn whole each time, its pictures kept
  kept->SetMakeBudget(1e9);    // however slow the build
  for (int i = 0; i < 3; ++i) kept->DrawScreen(list);
  EXPECT_GE(kept->KeptPictures(), 2u);  // the floor and the lanes at least
  fresh->DrawScreen(list);
  auto a = kept->ReadScreen(host::PixelFormat::RGBA8);
  auto b = fresh->ReadScreen(host::PixelFormat::RGBA8);
  ASSERT_TRUE(a && b);
  int worst = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const glm::ivec4 d = glm::abs(glm::ivec4(a->At(x, y)) - glm::ivec4(b->At(x, y)));
      worst = std::max({worst, d.r, d.g, d.b});
    }
  }
  // A few levels apart at most: a kept picture's colours are rounded once more (blended onto a
  // clear canvas and divided back by their coverage); a pixel too many would be a dark dot.
  EXPECT_LE(worst, 6);
}

}  // namespace
}  // namespace mochi::test
