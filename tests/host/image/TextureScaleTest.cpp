// Resampling a picture once to the size it is drawn at.

#include <gtest/gtest.h>

#include "host/image/TextureScale.h"

namespace {

std::shared_ptr<host::Texture> Checker(int w, int h, glm::u8vec4 a, glm::u8vec4 b) {
  auto t = host::Texture::Create(w, h, host::PixelFormat::RGBA8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t->Set(x, y, (x + y) % 2 ? b : a);
  }
  return t;
}

TEST(TextureScale, AreasAreAveragedTransparencyDoesNotDarkenAndABackgroundMakesItOpaque) {
  // 4 × 4 black and white squares to 2 × 2: every pixel the grey of two of each.
  auto grey = host::ScaleTexture(*Checker(4, 4, {0, 0, 0, 255}, {255, 255, 255, 255}), {2, 2});
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->At(1, 1), (glm::u8vec4{128, 128, 128, 255}));
  // Red beside fully transparent black: red at half cover, not a dark red.
  auto edge = host::ScaleTexture(*Checker(2, 2, {255, 0, 0, 255}, {0, 0, 0, 0}), {1, 1});
  EXPECT_EQ(edge->At(0, 0), (glm::u8vec4{255, 0, 0, 128}));
  // The same over white: opaque pink.
  auto flat =
      host::ScaleTexture(*Checker(2, 2, {255, 0, 0, 255}, {0, 0, 0, 0}), {1, 1}, glm::vec4(1.0f));
  EXPECT_EQ(flat->At(0, 0), (glm::u8vec4{255, 128, 128, 255}));
  // Upscaling repeats pixels; odd ratios keep the ends.
  auto up = host::ScaleTexture(*Checker(2, 1, {10, 20, 30, 255}, {200, 100, 0, 255}), {5, 3});
  EXPECT_EQ(up->At(0, 2), (glm::u8vec4{10, 20, 30, 255}));
  EXPECT_EQ(up->At(4, 0), (glm::u8vec4{200, 100, 0, 255}));
  EXPECT_FALSE(host::ScaleTexture(*Checker(2, 2, {}, {}), {0, 3}));
}

}  // namespace
