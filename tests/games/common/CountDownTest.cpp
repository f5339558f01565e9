// The mini-games' count-down and random source on the headless platform: pictures at 0.9 s due
// times, START_PLAYING in the first frame after the last one's time, the reset, and seeded draws.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "games/common/CountDown.h"
#include "games/common/GameRandom.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "support/SceneFixture.h"

namespace {

using mochi::Evento;

class PlayingProbe : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StartPlaying", &PlayingProbe::StartPlaying))
  void StartPlaying() { at.push_back(GetEngine().Clock().Time()); }
  std::vector<float> at;
};

class CountDownTest : public ::testing::Test, protected mochi::test::SceneFixture {
 protected:
  CountDownTest() {
    Build([&] {
      host::GameObject& canvas = host::CreateCanvas(app.engine);
      host::GameObject& o = host::CreateUiElement(app.engine, "CountDown", canvas);
      o.AddComponent<host::Image>();
      count = &o.AddComponent<mochi::CountDown>();
      for (int i = 0; i < 4; ++i) {
        pictures.push_back(std::make_shared<host::Sprite>());
        count->sprites.push_back(pictures.back());
      }
      image = o.GetComponent<host::Image>();
      probe = &app.engine.CreateObject("Probe").AddComponent<PlayingProbe>();
      mochi::EventManager::Manager().Listen(*probe, Evento::START_PLAYING);
    });
  }
  mochi::CountDown* count = nullptr;
  host::Image* image = nullptr;
  PlayingProbe* probe = nullptr;
  std::vector<host::SpriteRef> pictures;
};

TEST_F(CountDownTest, FourPicturesStartThePlayInTheFirstFrameAfterThreePointSixSeconds) {
  struct Case {
    double fps;
  };
  for (const Case c : {Case{60.0}, Case{24.0}, Case{7.0}}) {
    SCOPED_TRACE(c.fps);
    probe->at.clear();
    app.Step(1.0 / c.fps);
    const float started = app.engine.Clock().Time();
    count->StartCountDown();
    std::vector<float> changes;
    host::SpriteRef shown = image->sprite;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (!probe->at.empty()) return true;  // the reset to the first picture comes with it
          if (image->sprite != shown) {
            shown = image->sprite;
            changes.push_back(app.engine.Clock().Time() - started);
          }
          return false;
        },
        5.0, c.fps));
    const float frame = static_cast<float>(1.0 / c.fps);
    const float played = probe->at.front() - started;
    EXPECT_GT(played, 3.6f);
    EXPECT_LE(played, 3.6f + frame + 1e-4f);
    // Each picture came with the first frame past its due time; lateness did not add up.
    ASSERT_EQ(changes.size(), 3u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
      const float due = 0.9f * static_cast<float>(i + 1);
      EXPECT_GT(changes[i], due - 1e-4f);
      EXPECT_LE(changes[i], due + frame + 1e-4f);
    }
    // Over: switched off, back at the first picture for the next time.
    EXPECT_FALSE(count->Object().ActiveSelf());
    EXPECT_FALSE(count->isActive);
    EXPECT_EQ(count->number, 0);
    EXPECT_EQ(image->sprite, pictures[0]);
    EXPECT_EQ(probe->at.size(), 1u);
  }
}

TEST_F(CountDownTest, StoppedBeforeItEverStartedItLeavesThePictureAloneAndStartsAtTheFirst) {
  count->Object().SetActive(false);
  image->sprite = pictures[2];
  count->StopCountDown();  // never started: no picture looked up yet
  EXPECT_EQ(image->sprite, pictures[2]);
  count->StartCountDown();
  app.Step();
  EXPECT_EQ(image->sprite, pictures[0]);

  // Stopped halfway: the next count starts over from 3.
  app.RunSeconds(1.0);
  EXPECT_EQ(image->sprite, pictures[1]);
  count->StopCountDown();
  count->StartCountDown();
  app.Step();
  EXPECT_EQ(image->sprite, pictures[0]);
  EXPECT_TRUE(probe->at.empty());
}

TEST(GameRandom, OneSeedGivesOneSequenceWithBothEndsInRange) {
  mochi::GameRandom a, b;
  a.Seed(42);
  b.Seed(42);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(a.Range(-2.5f, 2.5f), b.Range(-2.5f, 2.5f));
    ASSERT_EQ(a.Integer(0, 5), b.Integer(0, 5));
  }
  mochi::GameRandom c;
  c.Seed(43);
  a.Seed(42);
  int same = 0;
  for (int i = 0; i < 50; ++i) same += a.Range(0.0f, 1.0f) == c.Range(0.0f, 1.0f);
  EXPECT_LT(same, 5);

  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const int n = a.Integer(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 3);
    sawMin = sawMin || n == 0;
    sawMax = sawMax || n == 3;
    const float f = a.Range(0.1f, 1.2f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 1.2f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(a.Integer(7, 7), 7);
}

}  // namespace
