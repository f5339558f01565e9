// The drop game's play field: the difficulty curve, the screen limits at two screen shapes, a
// caught treat, hits and the recovery, the slow-down after a lost life, a seeded game replayed,
// the best score across a restart of the app, the tune's loop seam, and what the speakers play.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "character/MochiRig.h"
#include "core/geometry/AdsBanner.h"
#include "games/drop/BackgroundObject.h"
#include "games/drop/DropFixture.h"
#include "games/drop/Paralax.h"
#include "host/audio/AudioClip.h"
#include "host/world/ParticleSystem.h"
#include "support/AudioAnalysis.h"
#include "support/FixedBanner.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

using DropField = DropFixture;

TEST_F(DropField, TheDifficultyCurveAtAFewPointValuesAndAfterLostLives) {
  Open();
  Spawner& s = *treats;
  struct Case {
    int puntos;
    int lostLivesAt[2];  // points at which a life goes (0: none)
    int d;
    float pauseUpper;
    float slowest;  // the draw adds up to 3 to this
  };
  const Case cases[] = {
      {0, {0, 0}, 0, 1.2f, 3.0f},
      {1000, {0, 0}, 1000, 0.95f, 5.5f},
      {1999, {0, 0}, 1999, 0.70025f, 7.9975f},
      {2000, {0, 0}, 2000, 0.2f, 8.0f},
      {4000, {0, 0}, 4000, 0.2f, 13.0f},
      {1000, {1000, 0}, 500, 1.075f, 4.25f},       // one life lost at 1000 points
      {1200, {1000, 1200}, 850, 0.9875f, 5.125f},  // and a second at 1200: 1200 − 350
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puntos);
    s.puntos = 0;
    s.puntosAcumulados = 0;
    int at = 0;
    for (int lost : c.lostLivesAt) {
      if (lost == 0) continue;
      s.AddPoints(lost - at);
      at = lost;
      s.TakeLife();
    }
    s.AddPoints(c.puntos - at);
    EXPECT_EQ(s.Difficulty(), c.d);
    EXPECT_NEAR(s.PauseUpperBound(), c.pauseUpper, 1e-4f);
    EXPECT_NEAR(s.SpeedLowerBound(), c.slowest, 1e-4f);
  }
  // A decoration stream keeps its pace whatever the points.
  Spawner& leaves = *app.engine.Find("Spawners/LeafSpawner")->GetComponent<Spawner>();
  leaves.puntos = 3000;
  EXPECT_EQ(leaves.PauseUpperBound(), leaves.maxTimeRangeToSpawn);
  EXPECT_EQ(leaves.SpeedLowerBound(), leaves.spawnedBaseVelocity);

  // The first pause of a new game still sees the last game's points; then they are zeroed.
  s.puntos = 2500;
  s.puntosAcumulados = 0;
  s.StopSpawner();
  s.StartSpawner();
  EXPECT_LE(s.nextSpawn - app.engine.Clock().Time(), 0.2f + 1e-4f);
  EXPECT_EQ(s.puntos, 0);
  s.StopSpawner();
}

struct Shape {
  int width, height;
  float limit;  // half the visible width
};

class DropShapes : public DropFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  DropShapes() : DropFixture(GetParam().width, GetParam().height) {}
};

TEST_P(DropShapes, TheLimitsComeFromTheCameraAndTheScreensShape) {
  Open();
  const Shape shape = GetParam();
  EXPECT_NEAR(game->screenLimit, shape.limit, 1e-4f);
  EXPECT_NEAR(treats->maxPointToAppear, shape.limit - 0.2f, 1e-4f);
  EXPECT_NEAR(treats->minPointToAppear, -(shape.limit - 0.2f), 1e-4f);
  EXPECT_NEAR(treats->to, -7.5f, 1e-4f);
  Spawner& leaves = *app.engine.Find("Spawners/LeafSpawner")->GetComponent<Spawner>();
  EXPECT_NEAR(leaves.to, 1.5f * shape.limit, 1e-4f);
  StartGame();
  for (float x : {-50.0f, 50.0f}) {
    game->MoveTo(glm::vec2(x < 0 ? 0.0f : static_cast<float>(shape.width), 100.0f));
    EXPECT_NEAR(std::abs(player->toThisPoint), shape.limit - 0.6f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DropShapes,
                         ::testing::Values(Shape{1080, 1920, 2.8125f}, Shape{1536, 2048, 3.75f}));

struct BannerCase {
  int width, height;
  int banner;  // pixels at the bottom edge; 0: no banner configured
  int strip;   // pixels the system keeps below the screen
};

class DropBannerLayout : public DropFixture, public ::testing::WithParamInterface<BannerCase> {
 protected:
  DropBannerLayout() : DropFixture(GetParam().width, GetParam().height) {
    const BannerCase c = GetParam();
    app.platform.os.screen.fullDisplayHeight = c.height + c.strip;
    banner_ = std::make_shared<FixedBanner>(false, c.banner);
    AdsBanner::Use(app.engine, [this]() -> AdsBanner& { return *banner_; });
    if (c.banner > 0) {
      ModelAdsConfig ads;
      ads.hasBanner = true;
      DataManager::Manager().adsConfig = ads;
    }
  }
  ~DropBannerLayout() override { AdsBanner::Use(app.engine, {}); }
  std::shared_ptr<FixedBanner> banner_;
};

TEST_P(DropBannerLayout, TheFieldMochiAndTheMenusStandClearOfTheBannerAndTheStrip) {
  Open();
  const BannerCase c = GetParam();
  const float kept = static_cast<float>(c.banner + c.strip);  // pixels lost at the bottom
  // The field's root (its bottom row of bushes) and Mochi rise by exactly the pixels lost, so
  // Mochi's feet stand as far above the banner as above the screen's edge without one.
  host::GameObject& field = *game->paralax.Get();
  const float origin = TouchPoint({0.0f, 0.0f, 0.0f}).y;
  EXPECT_NEAR(TouchPoint(field.WorldPosition()).y - origin, kept, 0.5f);
  const float feet = TouchPoint(player->Object().WorldPosition()).y;
  const float feetWithout = feet - kept;
  EXPECT_GT(feetWithout, 0.0f);
  EXPECT_GT(feet, kept + 0.5f * feetWithout);
  // The UI keeps the same room at its bottom for the banner and the strip, every menu start.
  auto space = [&] {
    glm::vec2 corners[4];
    control->adsSpace->CanvasCorners(corners);
    return (corners[2].y - corners[0].y) * control->adsSpace->GetCanvas()->ScaleFactor();
  };
  EXPECT_NEAR(space(), kept, 0.5f);
  StartGame();
  Press(*Bar().back.Get());  // back to the menu: INITGAME sizes the room again
  ASSERT_TRUE(RunUntil([&] { return MenuShown(); }, 3.0));
  EXPECT_NEAR(space(), kept, 0.5f);
  // Nothing the child presses lies in the room kept at the bottom.
  for (host::Button* button : {Menu().startButton.Get(), Menu().exitButton.Get()}) {
    glm::vec2 corners[4];
    auto* rect = button->GetComponent<host::RectTransform>();
    rect->CanvasCorners(corners);
    EXPECT_GT(corners[0].y * rect->GetCanvas()->ScaleFactor(), kept) << button->Object().Name();
  }
}

INSTANTIATE_TEST_SUITE_P(BannerAndStrip, DropBannerLayout,
                         ::testing::Values(BannerCase{1080, 1920, 0, 0},
                                           BannerCase{1080, 1920, 150, 0},
                                           BannerCase{1080, 1920, 0, 120},
                                           BannerCase{1080, 2280, 150, 120},
                                           BannerCase{1536, 2048, 200, 0}));

TEST_F(DropField, ACaughtTreatScoresAtOnceKeepsFallingAndGoesAfterSixTenths) {
  Open();
  StartGame();
  treats->isOn = false;  // this test drops its own
  host::GameObject* made = treats->Spawn();
  ASSERT_TRUE(made);
  auto* candy = made->GetComponent<Candy>();
  if (!candy) {
    // The seed made an enemy first: make treats until one comes.
    for (int i = 0; i < 20 && !candy; ++i) {
      made = treats->Spawn();
      candy = made->GetComponent<Candy>();
    }
  }
  ASSERT_TRUE(candy);
  made->SetWorldPosition({player->GetTransform().localPosition.x + 0.0f, -1.0f, 0.0f});
  app.Step();  // the treat's own start picks its picture and its points
  const int points = candy->candyPoints;
  EXPECT_TRUE(points == 10 || points == 20 || points == 30 || points == 40);
  const host::Ref<host::GameObject> ref = made->GetRef();
  ASSERT_TRUE(RunUntil([&] { return candy->destroySpawneable; }, 3.0));
  EXPECT_EQ(Bar().puntuacion, points);
  EXPECT_EQ(Bar().puntuacionString->text, std::to_string(points));
  const glm::vec3 caught = candy->collisionPoint;
  ASSERT_TRUE(RunUntil([&] { return !ref.Get() || ref.Get()->BeingDestroyed(); }, 2.0));
  if (host::GameObject* o = ref.Get()) {
    const float travelled = glm::length(o->WorldPosition() - caught);
    EXPECT_GT(travelled, 0.6f);
    EXPECT_LT(travelled, 0.6f + candy->velocity / 60.0f + 1e-3f);
  }
  EXPECT_EQ(player->animations->GetComponent<host::Animator>()->CurrentStateName(0),
            "PlayerEating");
}

TEST_F(DropField, ATreatOfThreePicturesIsWorthTenTwentyOrThirty) {
  Open();
  std::set<int> seen;
  app.engine.Build([&] {
    for (int i = 0; i < 60; ++i) {
      auto& o = app.engine.CreateObject("Treat");
      auto& candy = o.AddComponent<Candy>();
      candy.random = app.engine.FindComponent<GameRandom>()->RefAs<GameRandom>();
      candy.candiesSprites = {nullptr, nullptr, nullptr};
    }
  });
  app.Step();
  for (auto* root : app.engine.FindWithTag("Untagged")) {
    if (auto* candy = root->GetComponent<Candy>()) seen.insert(candy->candyPoints);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

TEST_F(DropField, AHitCostsALifeMakesMochiDizzyForTwoSecondsAndHitsMeanwhileDoNothing) {
  Open();
  StartGame();
  treats->isOn = false;
  // Two enemies over Mochi, the second higher up: it is on its way (and hears of the recovery)
  // when the first one hits.
  auto dropEnemy = [&](float y) -> Enemy* {
    for (int i = 0; i < 40; ++i) {
      host::GameObject* made = treats->Spawn();
      if (auto* enemy = made->GetComponent<Enemy>()) {
        made->SetWorldPosition({player->GetTransform().localPosition.x, y, 0.0f});
        return enemy;
      }
      app.engine.Destroy(*made);
    }
    return nullptr;
  };
  Enemy* first = dropEnemy(-2.6f);
  Enemy* second = dropEnemy(0.5f);
  ASSERT_TRUE(first && second);
  second->velocity = 3.0f;
  ASSERT_TRUE(RunUntil([&] { return Bar().lives == 2; }, 2.0));
  EXPECT_TRUE(player->isRecovering);
  app.Step();
  EXPECT_EQ(player->animations->GetComponent<host::Animator>()->CurrentStateName(0),
            "PlayerHitted");
  EXPECT_TRUE(second->isRecovering);
  EXPECT_TRUE(player->mareo->Object().ActiveSelf());
  const float hitAt = app.engine.Clock().Time();
  const host::Ref<host::GameObject> secondRef = second->Object().GetRef();
  bool blinked = false;
  float lowest = 10.0f;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& r : player->spriteRenderer) {
          if (r.Get() && r.Get()->color.a < 0.5f) blinked = true;
        }
        if (secondRef.Get()) lowest = std::min(lowest, second->Object().WorldPosition().y);
        return !player->isRecovering;
      },
      3.0));
  EXPECT_TRUE(blinked);
  EXPECT_NEAR(app.engine.Clock().Time() - hitAt, 2.0f, 2.0f / 60.0f);  // not restarted
  EXPECT_LT(lowest, -3.0f);   // the second one went through Mochi meanwhile
  EXPECT_EQ(Bar().lives, 2);  // and took no life
  EXPECT_FALSE(player->mareo->Object().ActiveSelf());
  for (const auto& r : player->spriteRenderer) EXPECT_EQ(r.Get()->color.a, 1.0f);
}

TEST_F(DropField, AHitAndTheKnockOutShowAHurtFaceNeverASmile) {
  Open();
  StartGame();
  treats->isOn = false;
  auto* rig = player->animations->GetComponent<MochiRig>();
  ASSERT_TRUE(rig);
  Enemy* enemy = nullptr;
  for (int i = 0; i < 40 && !enemy; ++i) {
    host::GameObject* made = treats->Spawn();
    enemy = made->GetComponent<Enemy>();
    if (!enemy) app.engine.Destroy(*made);
  }
  ASSERT_TRUE(enemy);
  enemy->Object().SetWorldPosition({player->GetTransform().localPosition.x, -2.6f, 0.0f});
  ASSERT_TRUE(RunUntil([&] { return player->isRecovering; }, 2.0));
  // From the hit to the end of the dizzy spell (stars, blinking), a squeezed "ouch" face.
  int frames = 0, hurt = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        hurt += rig->Eyes() == MochiEyes::Hurt && rig->Mouth() == MochiMouth::Hurt;
        return !player->isRecovering;
      },
      3.0));
  EXPECT_GE(frames, 110);
  EXPECT_GE(hurt, frames - 2) << "of " << frames << " frames";
  // The third life lost: knocked out, dizzy swirls over the eyes and the frown kept.
  player->Dead();
  for (int i = 0; i < 60; ++i) app.Step();
  EXPECT_EQ(rig->Mouth(), MochiMouth::Hurt);
  host::GameObject* swirl = rig->Part("prop_eyes_swirl");
  ASSERT_TRUE(swirl);
  EXPECT_TRUE(swirl->ActiveSelf());
}

TEST_F(DropField, AfterALostLifeTreatsAndEnemiesSlowToTwoThirdsAndDecorationsDoNot) {
  Open();
  StartGame();
  ASSERT_TRUE(RunUntil(
      [&] { return Falling().size() >= 3 && !app.engine.Find("Decorations")->Children().empty(); },
      12.0));
  treats->isOn = false;
  app.Step();  // every object released so far has started (and listens)
  std::vector<std::pair<Spawneable*, float>> before;
  for (Spawneable* s : Falling()) before.push_back({s, s->velocity});
  auto* decoration = app.engine.Find("Decorations")->Child(0)->GetComponent<BackgroundObject>();
  ASSERT_TRUE(decoration);
  const float drift = decoration->velocity;
  EventManager::Manager().Send(Evento::TAKE_LIFE);
  for (auto [s, v] : before) EXPECT_NEAR(s->velocity, v * 2.0f / 3.0f, 1e-4f);
  EXPECT_EQ(decoration->velocity, drift);
}

TEST_F(DropField, TheLayersShiftAgainstMochiNearestMost) {
  Open();
  StartGame();
  auto& paralax = *app.engine.FindComponent<Paralax>();
  app.platform.touches.Down(1, At(-2.0f));
  ASSERT_TRUE(RunUntil([&] { return player->GetTransform().localPosition.x == -2.0f; }, 2.0));
  app.Step();
  EXPECT_NEAR(paralax.firstView->transform.localPosition.x, 2.0f * 0.3f, 1e-4f);
  EXPECT_NEAR(paralax.secondView->transform.localPosition.x, 2.0f * 0.1f, 1e-4f);
  EXPECT_NEAR(paralax.thirtView->transform.localPosition.x, 2.0f * 0.05f, 1e-4f);
  app.platform.touches.Up(1, At(-2.0f));
}

/// Plays a whole game with the finger held still in the middle: the score and the frames.
struct Played {
  int score = 0;
  int frames = 0;
};
Played PlaySeeded(std::uint64_t seed) {
  struct Game : DropFixture {
    void TestBody() override {}
  } run;
  run.Open(seed);
  run.StartGame();
  run.app.platform.touches.Down(1, run.At(0.3f));
  Played p;
  run.RunUntil(
      [&] {
        ++p.frames;
        return run.Bar().lives == 0;
      },
      240.0);
  p.score = run.Bar().puntuacion;
  return p;
}

TEST(DropReplay, OneSeedPlaysTheSameGameTwice) {
  const Played a = PlaySeeded(2024);
  const Played b = PlaySeeded(2024);
  EXPECT_GT(a.score, 0);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.frames, b.frames);
  const Played c = PlaySeeded(99);
  EXPECT_TRUE(c.score != a.score || c.frames != a.frames);
}

TEST(DropRestart, TheBestScoreSurvivesARestartOfTheApp) {
  const TestFolder data("drop-best");
  {
    struct Game : DropFixture {
      explicit Game(std::filesystem::path d) : DropFixture(1080, 1920, std::move(d)) {}
      void TestBody() override {}
    } run(data.path());
    run.Open();
    run.StartGame();
    run.Bar().AddPoints(230);
    for (int i = 0; i < 3; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
    EXPECT_EQ(DataManager::Manager().GetInt(DataField::BEST_SCORE), 230);
  }
  struct Game : DropFixture {
    explicit Game(std::filesystem::path d) : DropFixture(1080, 1920, std::move(d)) {}
    void TestBody() override {}
  } again(data.path());
  again.Open();
  EXPECT_EQ(again.Menu().bestScore->text, "230");
}

TEST_F(DropField, TheTuneIsEightBarsAndLoopsWithoutAClickAtItsSeam) {
  Open();
  const std::shared_ptr<host::AudioClip> tune =
      Drop_AudioManager::Manager()->musicAudioSource->Clip();
  ASSERT_TRUE(tune);
  ASSERT_EQ(tune->Channels(), 1);
  EXPECT_NEAR(tune->Length(), 8 * 4 * 60.0 / 132.0, 1.0 / tune->Frequency());  // 132 a minute
  std::vector<float> x(static_cast<std::size_t>(tune->Samples()));
  ASSERT_TRUE(tune->GetData(x, 0));
  const std::size_t n = x.size();
  // The bend at a sample, the loop read round: large where the wave jumps or turns sharply.
  auto bend = [&](std::size_t i) {
    return std::abs(x[(i + 1) % n] - 2.0f * x[i % n] + x[(i + n - 1) % n]);
  };
  const auto window = static_cast<std::size_t>(0.05 * tune->Frequency());
  float around = 0.0f;
  for (std::size_t k = 2; k < window; ++k) around = std::max({around, bend(k), bend(n - 1 - k)});
  ASSERT_GT(around, 0.0f);  // not silence
  for (std::size_t i : {n - 2, n - 1, std::size_t{0}, std::size_t{1}}) {
    SCOPED_TRACE(i);
    EXPECT_LE(bend(i), 1.5f * around);  // the seam plays like the music beside it
  }
  // The step from the last sample to the first is like the steps on either side of it: a note
  // cut at the end, or a loop a little too long or short, makes it a jump.
  const float step = std::abs(x[0] - x[n - 1]);
  const float beside = std::max(std::abs(x[n - 1] - x[n - 2]), std::abs(x[1] - x[0]));
  EXPECT_LE(step, 2.0f * beside + 0.001f);
}

TEST_F(DropField, TheSpeakersPlayTheCountTheTuneACatchAndAHit) {
  app.platform.audioOut.Keep(true);
  Open();
  const int rate = app.platform.audioOut.sampleRate;
  auto now = [&] { return static_cast<double>(app.engine.Clock().Time()); };
  auto level = [&](double from) { return Rms(app.platform.audioOut.Mono(from, now())); };
  double at = now();
  app.RunSeconds(0.5);
  EXPECT_LT(level(at), 0.001f);  // the menu is quiet
  Press(*Menu().startButton.Get());
  at = now();
  app.RunSeconds(0.3);
  EXPECT_GT(level(at), 0.02f);  // the count-down's first beep, at 880 Hz
  const std::vector<float> beep = app.platform.audioOut.Mono(at, at + 0.15);
  EXPECT_NEAR(DominantFrequency(beep, rate, 300.0, 3000.0), 880.0, 30.0);
  ASSERT_TRUE(RunUntil([&] { return treats->isOn; }, 5.0));
  at = now();
  app.RunSeconds(1.0);
  EXPECT_GT(level(at), 0.02f);  // the tune
  Drop_AudioManager& audio = *Drop_AudioManager::Manager();
  EXPECT_TRUE(audio.musicAudioSource->Loop());
  struct Case {
    Drop_AudioManager::Sounds sound;
    std::shared_ptr<host::AudioClip> clip;
  };
  for (const Case& c : {Case{Drop_AudioManager::Sounds::EATING, audio.eating},
                        Case{Drop_AudioManager::Sounds::CATAPLOF, audio.cataplof}}) {
    ASSERT_TRUE(c.clip);
    audio.PlaySound(c.sound);
    EXPECT_EQ(audio.soundsAudioSource->Clip(), c.clip);
    EXPECT_TRUE(audio.soundsAudioSource->IsPlaying());
    at = now();
    app.RunSeconds(0.2);
    EXPECT_GT(level(at), 0.05f);
  }
  EXPECT_FALSE(Log().Contains("[error]"));
}

}  // namespace
}  // namespace mochi::test
