// The count-down picture on the headless platform: pictures at 0.9 s due times, START_PLAYING in
// the first frame after the last one's time, and the reset.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "core/ui/CountDown.h"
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

}  // namespace
