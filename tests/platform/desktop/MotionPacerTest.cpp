// How often a window draws frames that only move things: at once while someone uses it, else
// as the motion needs (a slow drift a pixel at a time, faster motion in steps of two pixels, at
// most thirty times a second).

#include <gtest/gtest.h>

#include "platform/desktop/MotionPacer.h"

using platform::desktop::MotionPacer;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Frames at 60 Hz for `seconds`, each moving things `perFrame` pixels further from the frame
/// shown; how many were drawn.
int DrawnOver(MotionPacer& pacer, double& now, double seconds, float perFrame) {
  int drawn = 0;
  int frames = 0;  // since the last drawn
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
    now += kFrame;
    const float distance = static_cast<float>(++frames) * perFrame;
    if (distance < 0.5f) continue;  // shows nothing new yet: the renderer asks nothing
    if (pacer.DrawMove(distance, now)) {
      pacer.Presented(now);
      frames = 0;
      ++drawn;
    }
  }
  return drawn;
}

}  // namespace

TEST(MotionPacer, IdleMotionIsDrawnAsOftenAsItNeeds) {
  struct Case {
    const char* what;
    float perFrame;  // pixels a frame at 60 Hz
    int drawnPerSecond;
  };
  const Case cases[] = {
      {"breathing, 0.1 px a frame: every pixel", 0.1f, 6},
      {"a slow drift, 0.025 px a frame: every half pixel", 0.025f, 3},
      {"0.3 px a frame: ten times a second", 0.3f, 10},
      {"a marquee, 0.67 px a frame: steps of two pixels", 0.67f, 20},
      {"a waving arm, 12 px a frame: thirty a second", 12.0f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MotionPacer pacer;
    double now = 100.0;
    EXPECT_EQ(DrawnOver(pacer, now, 1.0, c.perFrame), c.drawnPerSecond);
  }
}

TEST(MotionPacer, EveryMoveIsDrawnAtOnceForASecondAfterAUse) {
  MotionPacer pacer;
  double now = 100.0;
  pacer.Used(now);
  EXPECT_EQ(DrawnOver(pacer, now, 0.5, 12.0f), 30);  // every frame of the half second
  EXPECT_EQ(DrawnOver(pacer, now, 0.25, 0.6f), 15);  // a small move too
  // A second after the use, nobody touching: back to the idle pace.
  now += 1.0;
  EXPECT_EQ(DrawnOver(pacer, now, 1.0, 12.0f), 30);
  // A use lets a held move through in its own frame.
  pacer.Presented(now);
  now += kFrame;
  EXPECT_FALSE(pacer.DrawMove(12.0f, now));
  pacer.Used(now);
  EXPECT_TRUE(pacer.DrawMove(12.0f, now));
}
