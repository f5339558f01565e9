/*
 * Checks that one step of a headless app counts exactly one frame.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"

TEST(Engine, Builds) {
  host::headless::HeadlessApp app;
  app.Step();
  EXPECT_EQ(app.engine.GetClock().FrameCount(), 1u);
}
