// The software renderer keeps the pictures of costly items drawn the same frame after frame
// (tinted textured meshes, turned and flipped sprites) and copies them: what the screen shows
// must be what drawing them directly shows, and a change of the item draws the change.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>

#include "host/render/DrawList.h"
#include "platform/render/ScreenDifference.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

// A picture with soft alpha: rows of colour fading out to the right.
std::shared_ptr<host::Texture> Soft(int w, int h) {
  auto t = host::Texture::Create(w, h, host::PixelFormat::RGBA8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      t->Set(x, y,
             {static_cast<std::uint8_t>(255 * y / h), 180, static_cast<std::uint8_t>(60 + x),
              static_cast<std::uint8_t>(255 - 200 * x / w)});
    }
  }
  return t;
}

host::DrawList Stage(const std::shared_ptr<const host::Texture>& picture, float angle,
                     glm::vec4 tint) {
  host::DrawList list;
  list.Clear({0.2f, 0.5f, 0.3f, 1.0f});
  host::DrawItem backdrop;  // something under the items for them to blend onto
  backdrop.kind = host::DrawItem::Kind::Rect;
  backdrop.dst = {0, 0, 200, 400};
  backdrop.color = {0.9f, 0.8f, 0.1f, 1.0f};
  list.items.push_back(backdrop);

  host::DrawItem mesh;  // a trapezoid in perspective, one tint
  mesh.kind = host::DrawItem::Kind::Triangles;
  mesh.texture = picture;
  mesh.color = tint;
  const glm::vec4 one(1.0f);
  const host::DrawVertex a{{60, 300}, {0, 0}, one}, b{{340, 300}, {120, 0}, one},
      c{{390, 520}, {120, 90}, one}, d{{10, 520}, {0, 90}, one};
  mesh.vertices = {a, b, c, a, c, d};
  list.items.push_back(mesh);

  host::DrawItem turned;  // a sprite turned about its centre, see-through
  turned.kind = host::DrawItem::Kind::Sprite;
  turned.texture = picture;
  turned.src = {0, 0, 120, 90};
  turned.dst = {120, 80, 180, 120};
  turned.center = {90, 60};
  turned.angle = angle;
  turned.color = {1.0f, 1.0f, 1.0f, 0.8f};
  list.items.push_back(turned);

  host::DrawItem flipped = turned;  // and one flipped, not turned
  flipped.angle = 0.0f;
  flipped.flipX = true;
  flipped.dst = {200, 560, 150, 100};
  list.items.push_back(flipped);
  return list;
}

}  // namespace

TEST(KeptPictures, ItemsDrawnFromTheirKeptPicturesLookAsDrawnDirectly) {
  auto picture = Soft(120, 90);
  auto sheet = host::Texture::Create(200, 200, host::PixelFormat::RGBA8);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool inside = x >= 50 && x < 150 && y >= 50 && y < 150;
      sheet->Set(x, y, inside ? glm::u8vec4(240, 200, 120, 255) : glm::u8vec4(0, 0, 0, 255));
    }
  }
  struct Case {
    const char* what;
    std::function<host::DrawList(int frame)> frame;
    std::size_t keptFromSecondFrame;  // of the mesh (unless its tint changes) and two sprites
  };
  const Case cases[] = {
      {"the same frames",
       [&](int) {
         return Stage(picture, 23.0f, {0.6f, 0.5f, 0.9f, 0.9f});
       },
       3},
      // A tint that changes every frame is drawn directly each time; one that changes once is
      // kept again from the frame after.
      {"a fading tint",
       [&](int f) {
         return Stage(picture, 23.0f, {0.6f, 0.5f, 0.9f, 1.0f - 0.1f * f});
       },
       2},
      {"a turn that moves once",
       [&](int f) {
         return Stage(picture, f < 2 ? 23.0f : 40.0f, {1, 1, 1, 1});
       },
       3},
      // From a sheet whose other pictures are dark, reaching off the left edge at uneven
      // corners: the picture must cover exactly the mesh's pixels, or the sheet's dark
      // neighbours show as dots along its edges.
      {"a mesh from a sheet reaching off the screen",
       [&](int) {
         host::DrawList list = Stage(picture, 23.0f, {1, 1, 1, 1});
         host::DrawItem mesh = list.items[2];
         mesh.texture = sheet;
         const glm::vec4 one(1.0f);
         const host::DrawVertex a{{-37.3f, 410.6f}, {50, 50}, one},
             b{{250.7f, 380.2f}, {150, 50}, one}, c{{300.1f, 650.9f}, {150, 150}, one},
             d{{-80.5f, 690.3f}, {50, 150}, one};
         mesh.vertices = {a, b, c, a, c, d};
         list.items.push_back(mesh);
         return list;
       },
       4},
      {"a turned picture larger than the screen",
       [&](int) {
         host::DrawList list = Stage(picture, 23.0f, {1, 1, 1, 1});
         host::DrawItem big = list.items.back();
         big.flipX = false;
         big.angle = 15.0f;
         big.dst = {-300, -200, 1000, 1100};
         big.center = {500, 550};
         big.color.a = 0.5f;
         list.items.push_back(big);
         return list;
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ui = SdlRenderer::CreateSoftware({400, 700});
    ASSERT_TRUE(ui);
    // Every frame drawn whole: a kept screen would not draw the same items again at all.
    ui->SetKeepScreen(false);
    ui->SetMakeBudget(1e9);  // however slow the build, every picture made when due
    for (int f = 0; f < 5; ++f) {
      const host::DrawList list = c.frame(f);
      ui->DrawScreen(list);
      auto kept = ui->ReadScreen(host::PixelFormat::RGBA8);
      // The same frame drawn by a renderer that has never seen it: everything directly.
      auto fresh = SdlRenderer::CreateSoftware({400, 700});
      fresh->DrawScreen(list);
      auto direct = fresh->ReadScreen(host::PixelFormat::RGBA8);
      ASSERT_TRUE(kept && direct);
      // The same up to rounding: a kept picture's colours are rounded once more (blended onto a
      // clear canvas and divided back by their coverage), a few levels at most.
      EXPECT_LE(mochi::test::WorstColourDifference(*kept, *direct), 6) << "frame " << f;
      if (f >= 1) {
        EXPECT_GE(ui->KeptPictures(), c.keptFromSecondFrame) << "frame " << f;
      }
    }
  }
}

TEST(KeptPictures, APictureWhoseTextureChangesIsDrawnAnew) {
  auto picture = Soft(120, 90);
  auto ui = SdlRenderer::CreateSoftware({400, 700});
  ui->SetKeepScreen(false);
  const host::DrawList list = Stage(picture, 23.0f, {1, 1, 1, 1});
  for (int f = 0; f < 3; ++f) ui->DrawScreen(list);
  // The picture turns solid blue in place (a new version of the same texture).
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) picture->Set(x, y, {0, 0, 255, 255});
  picture->MarkChanged();
  ui->DrawScreen(list);
  auto shot = ui->ReadScreen(host::PixelFormat::RGBA8);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->At(200, 420), glm::u8vec4(0, 0, 255, 255));  // the mesh's middle
  // The turned sprite's middle: 80 % blue over the room's green (51, 128, 77).
  const glm::ivec4 middle(shot->At(210, 140));
  EXPECT_NEAR(middle.r, 10, 2);
  EXPECT_NEAR(middle.g, 26, 2);
  EXPECT_NEAR(middle.b, 219, 2);
}
