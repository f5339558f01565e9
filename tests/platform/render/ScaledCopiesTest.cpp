// A picture drawn at a base scale other than 1 is drawn from a copy resampled for that scale. A
// copy made ahead (host::ScaledCopy, on a worker) is what the renderer uploads instead of
// resampling on the frame that first draws it: the screen must be the same either way, and the
// copy handed over must be the one drawn.

#include <gtest/gtest.h>

#include "host/image/TextureScale.h"
#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

// Soft edges and colour everywhere, so any difference of filter shows.
std::shared_ptr<host::Texture> Picture(host::PixelFormat format) {
  auto t = host::Texture::Create(301, 157, format);
  for (int y = 0; y < t->Height(); ++y) {
    for (int x = 0; x < t->Width(); ++x) {
      t->Set(x, y,
             {static_cast<std::uint8_t>(x * 7 % 256), static_cast<std::uint8_t>(y * 3),
              static_cast<std::uint8_t>((x ^ y) & 255),
              static_cast<std::uint8_t>(x < 40 ? x * 6 : 255 - (y % 50))});
    }
  }
  return t;
}

host::DrawList Scene(const std::shared_ptr<const host::Texture>& picture, float scale) {
  host::DrawList list;
  list.Clear({0.3f, 0.6f, 0.5f, 1.0f});
  host::DrawItem sprite;
  sprite.kind = host::DrawItem::Kind::Sprite;
  sprite.texture = picture;
  sprite.src = {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
  const glm::ivec2 size = picture->ScaledSize(scale);
  sprite.dst = {12, 20, static_cast<float>(size.x), static_cast<float>(size.y)};
  sprite.baseScale = scale;
  list.items.push_back(sprite);
  return list;
}

}  // namespace

TEST(ScaledCopies, ACopyMadeAheadDrawsExactlyAsTheRenderersOwnResampling) {
  for (host::PixelFormat format : {host::PixelFormat::RGBA8, host::PixelFormat::RGB8}) {
    for (float scale : {0.5f, 0.375f, 0.667f, 1.5f}) {
      SCOPED_TRACE(testing::Message()
                   << "scale " << scale << ", channels " << host::BytesPerPixel(format));
      auto plain = Picture(format);
      auto ahead = Picture(format);
      auto copy = host::ScaledCopy(*ahead, scale);
      ASSERT_TRUE(copy);
      ahead->KeepScaledCopy(scale, copy);
      ASSERT_EQ(ahead->ScaledCopy(scale), copy);

      auto screen = SdlRenderer::CreateSoftware({480, 260});
      screen->DrawScreen(Scene(plain, scale));
      auto drawnThere = screen->ReadScreen(host::PixelFormat::RGBA8);
      screen->DrawScreen(Scene(ahead, scale));
      auto drawnAhead = screen->ReadScreen(host::PixelFormat::RGBA8);
      ASSERT_TRUE(drawnThere && drawnAhead);
      EXPECT_TRUE(std::equal(drawnThere->Pixels().begin(), drawnThere->Pixels().end(),
                             drawnAhead->Pixels().begin()));
    }
  }
}

TEST(ScaledCopies, TheCopyHandedOverIsWhatIsDrawnUntilThePictureChanges) {
  auto picture = Picture(host::PixelFormat::RGBA8);
  // A copy that differs plainly from the picture: all blue.
  const glm::ivec2 size = picture->ScaledSize(0.5f);
  auto blue = host::Texture::Create(size.x, size.y, host::PixelFormat::RGBA8);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) blue->Set(x, y, {0, 0, 255, 255});
  }
  picture->KeepScaledCopy(0.5f, blue);
  // One of another size is refused (and logged), leaving the kept one.
  picture->KeepScaledCopy(0.5f, host::Texture::Create(3, 3, host::PixelFormat::RGBA8));
  EXPECT_EQ(picture->ScaledCopy(0.5f), blue);
  EXPECT_FALSE(picture->ScaledCopy(0.25f));

  auto screen = SdlRenderer::CreateSoftware({200, 120});
  screen->DrawScreen(Scene(picture, 0.5f));
  EXPECT_EQ(screen->ReadScreen(host::PixelFormat::RGBA8)->At(60, 50),
            (glm::u8vec4{0, 0, 255, 255}));
  // Pixels changed: the copy showed the old ones, so it goes and the picture is resampled.
  picture->MarkChanged();
  EXPECT_FALSE(picture->ScaledCopy(0.5f));
  screen->DrawScreen(Scene(picture, 0.5f));
  EXPECT_NE(screen->ReadScreen(host::PixelFormat::RGBA8)->At(60, 50),
            (glm::u8vec4{0, 0, 255, 255}));
}

TEST(ScaledCopies, UploadsAreBoundedByBytesTheLeastRecentlyDrawnGoingFirst) {
  auto screen = SdlRenderer::CreateSoftware({480, 260});
  auto a = Picture(host::PixelFormat::RGBA8), b = Picture(host::PixelFormat::RGBA8);
  const std::size_t one =
      static_cast<std::size_t>(a->ScaledSize(0.5f).x) * a->ScaledSize(0.5f).y * 4;
  screen->SetUploadBudget(one + one / 2);  // room for one upload, not two
  screen->DrawScreen(Scene(a, 0.5f));
  EXPECT_EQ(screen->UploadedBytes(), one);
  auto first = screen->ReadScreen(host::PixelFormat::RGBA8);
  // Both drawn in one frame: neither goes while that frame uses them.
  host::DrawList both = Scene(a, 0.5f);
  both.items.push_back(Scene(b, 0.5f).items.back());
  both.items.back().dst.x += 200;
  screen->DrawScreen(both);
  EXPECT_EQ(screen->UploadedBytes(), 2 * one);
  // Then only b: a, the least recently drawn, goes; drawn again it is uploaded again and looks
  // the same.
  screen->DrawScreen(Scene(b, 0.5f));
  EXPECT_EQ(screen->UploadedBytes(), one);
  screen->DrawScreen(Scene(a, 0.5f));
  EXPECT_EQ(screen->UploadedBytes(), one);
  auto again = screen->ReadScreen(host::PixelFormat::RGBA8);
  EXPECT_TRUE(std::equal(first->Pixels().begin(), first->Pixels().end(), again->Pixels().begin()));
}

TEST(ScaledCopies, APictureReachingTheScreensEdgeCoversItsLastRowAndColumn) {
  // A pre-scaled copy one pixel short of where the picture is drawn is copied unscaled, except
  // where that leaves the screen's last row or column, which the picture reaches, uncovered (a
  // background fitted to the screen's height at 1170 x 2289 showed a line of the clear colour).
  auto picture = host::Texture::Create(100, 100, host::PixelFormat::RGBA8);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) picture->Set(x, y, {200, 40, 90, 255});
  }
  struct Case {
    glm::ivec2 screen;
    glm::vec4 dst;
  };
  for (const Case& c : {Case{{50, 51}, {0, 0, 50, 51}}, Case{{51, 50}, {0, 0, 51, 50}},
                        Case{{51, 51}, {0, 0, 51, 51}}}) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen.x << " x " << c.screen.y);
    host::DrawList list = Scene(picture, 0.5f);
    list.items.back().dst = c.dst;
    auto screen = SdlRenderer::CreateSoftware(c.screen);
    screen->DrawScreen(list);
    auto shown = screen->ReadScreen(host::PixelFormat::RGBA8);
    ASSERT_TRUE(shown);
    for (int y = 0; y < c.screen.y; ++y) {
      for (int x = 0; x < c.screen.x; ++x) {
        ASSERT_EQ(shown->At(x, y), (glm::u8vec4{200, 40, 90, 255})) << x << ", " << y;
      }
    }
  }
}
