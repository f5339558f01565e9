// The portrait picture in a window of any shape, and a click mapped through the same frame.

#include <gtest/gtest.h>

#include "platform/render/PortraitFrame.h"

using platform::render::FitPortrait;
using platform::render::WindowToScreen;

TEST(PortraitFrame, TheWholePictureFitsCentredWithBandsBesideOrAboveIt) {
  struct Case {
    glm::ivec2 drawable, origin, size;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0}, {540, 960}},      // the phone's own shape: no bands
      {{1080, 2340}, {0, 0}, {1080, 2340}},  // a taller phone still fills
      {{900, 600}, {281, 0}, {338, 600}},    // wider: bands at the sides
      {{1920, 1080}, {656, 0}, {608, 1080}},
      {{800, 800}, {175, 0}, {450, 800}},   // square
      {{600, 960}, {30, 0}, {540, 960}},    // a little wider than the phone
      {{300, 1000}, {0, 150}, {300, 700}},  // narrower than any phone: bands above and below
      {{0, 0}, {0, 0}, {1, 1}},             // a window of no size yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawable.x) + "x" + std::to_string(c.drawable.y));
    const auto frame = FitPortrait(c.drawable);
    EXPECT_EQ(frame.origin, c.origin);
    EXPECT_EQ(frame.size, c.size);
  }
}

TEST(PortraitFrame, AClickIsMappedToThePicturePixelUnderIt) {
  struct Case {
    glm::ivec2 window, drawable;
    glm::vec2 click;                  // window coordinates, origin top left
    std::optional<glm::vec2> screen;  // the app's screen, origin bottom left
    bool clamp = false;
  };
  const Case cases[] = {
      {{540, 960}, {540, 960}, {270, 100}, glm::vec2(270, 860)},
      {{900, 600}, {900, 600}, {281 + 169, 150}, glm::vec2(169, 450)},  // the picture's middle
      {{900, 600}, {900, 600}, {281, 599}, glm::vec2(0, 1)},            // its bottom left pixel
      {{900, 600}, {900, 600}, {100, 300}, std::nullopt},               // on the left band
      {{900, 600}, {900, 600}, {890, 300}, std::nullopt},               // on the right band
      {{900, 600}, {900, 600}, {100, 300}, glm::vec2(0, 300), true},    // dragged off: the edge
      {{900, 600}, {900, 600}, {890, 300}, glm::vec2(337.5f, 300), true},
      {{900, 600}, {1800, 1200}, {450, 300}, glm::vec2(338, 600)},  // high density, 2x
      {{300, 1000}, {300, 1000}, {150, 100}, std::nullopt},         // on the top band
      {{300, 1000}, {300, 1000}, {150, 200}, glm::vec2(150, 650)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y) + " click " +
                 std::to_string(c.click.x) + "," + std::to_string(c.click.y));
    const auto got = WindowToScreen(c.click, c.window, c.drawable, c.clamp);
    ASSERT_EQ(got.has_value(), c.screen.has_value());
    if (got) {
      EXPECT_NEAR(got->x, c.screen->x, 0.01f);
      EXPECT_NEAR(got->y, c.screen->y, 0.01f);
    }
  }
}
