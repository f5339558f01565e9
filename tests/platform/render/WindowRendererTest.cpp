// The renderer as it draws into a window (ForWindow), on SDL's software renderer over a plain
// surface standing in for the window: the portrait picture framed in a window of another shape,
// and unchanged frames left as they are.

#include <gtest/gtest.h>

#include <SDL.h>

#include "host/render/DrawList.h"
#include "platform/render/PortraitFrame.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

class WindowRenderer : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface);
    window = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(window);
    ui = SdlRenderer::ForWindow(window);
    ASSERT_TRUE(ui);
  }
  void TearDown() override {
    ui.reset();
    if (window) SDL_DestroyRenderer(window);
    if (surface) SDL_FreeSurface(surface);
  }
  /// What the window shows at a pixel, as 0xRRGGBB.
  Uint32 At(int x, int y) {
    SDL_RenderFlush(window);
    const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return p & 0xFFFFFF;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* window = nullptr;
  std::unique_ptr<SdlRenderer> ui;
};

host::DrawList Scene(glm::vec4 square, std::shared_ptr<const host::Texture> picture = nullptr) {
  host::DrawList list;
  list.Clear({1.0f, 0.0f, 0.0f, 1.0f});  // the room: red
  host::DrawItem item;
  item.kind = picture ? host::DrawItem::Kind::Sprite : host::DrawItem::Kind::Rect;
  item.texture = picture;
  if (picture) item.src = {0, 0, picture->Width(), picture->Height()};
  item.dst = square;
  item.color = {0.0f, 0.0f, 1.0f, 1.0f};
  list.items.push_back(item);
  return list;
}

}  // namespace

TEST_F(WindowRenderer, AWideWindowShowsThePictureCentredWithBandsInTheRoomsColour) {
  ASSERT_NO_FATAL_FAILURE(Open(900, 600));
  EXPECT_EQ(ui->ScreenSize(), glm::ivec2(338, 600));  // the app's screen is the picture
  ui->DrawScreen(Scene({0, 0, 10, 10}));
  EXPECT_EQ(At(281 + 5, 5), 0x0000FFu);      // the square at the picture's top left
  EXPECT_EQ(At(281 + 20, 300), 0xFF0000u);   // the room
  EXPECT_EQ(At(281 + 337, 599), 0xFF0000u);  // the picture's last pixel
  // The bands: a deeper red (0.88), between the dots and away from the picture's shadow.
  EXPECT_EQ(At(100, 36 * 4), 0xE00000u);
  EXPECT_EQ(At(800, 36 * 4), 0xE00000u);
  EXPECT_LT(At(280, 36 * 4) >> 16, 0xE0u);  // the shadow next to the picture is deeper still
  // The screen read back is the picture alone.
  auto shot = ui->ReadScreen(host::PixelFormat::RGB8);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 338);
  EXPECT_EQ(shot->At(5, 5), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(WindowRenderer, AFrameThatShowsNothingNewIsNotDrawnOrPresented) {
  ASSERT_NO_FATAL_FAILURE(Open(540, 960));
  auto picture = host::Texture::Create(40, 40, host::PixelFormat::RGBA8);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) picture->Set(x, y, {255, 255, 255, 255});
  const host::DrawList shown = Scene({100, 100, 40, 40}, picture);
  ui->DrawScreen(shown);
  ASSERT_TRUE(ui->TakeFrameToPresent());

  struct Case {
    const char* what;
    std::function<void(host::DrawList&)> change;
    bool drawn;
  };
  const Case cases[] = {
      {"the same frame", [](host::DrawList&) {}, false},
      {"moved by a third of a pixel", [](host::DrawList& l) { l.items[1].dst.x += 0.3f; }, false},
      {"grown by a third of a pixel", [](host::DrawList& l) { l.items[1].dst.z += 0.3f; }, false},
      {"turned by a hundredth of a degree", [](host::DrawList& l) { l.items[1].angle = 0.01f; },
       false},
      {"moved by a pixel", [](host::DrawList& l) { l.items[1].dst.x += 1.0f; }, true},
      {"grown by a pixel", [](host::DrawList& l) { l.items[1].dst.w += 1.0f; }, true},
      {"turned by two degrees", [](host::DrawList& l) { l.items[1].angle = 2.0f; }, true},
      {"another tint", [](host::DrawList& l) { l.items[1].color.g = 0.5f; }, true},
      {"another room colour", [](host::DrawList& l) { l.items[0].color.g = 0.5f; }, true},
      {"one item more", [](host::DrawList& l) { l.items.push_back(l.items[1]); }, true},
      {"flipped", [](host::DrawList& l) { l.items[1].flipX = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::DrawList list = shown;
    c.change(list);
    ui->DrawScreen(list);
    EXPECT_EQ(ui->TakeFrameToPresent(), c.drawn);
    ui->DrawScreen(shown);  // back to the first frame (drawn again where the case was)
    EXPECT_EQ(ui->TakeFrameToPresent(), c.drawn);
  }

  // Small moves add up: compared with what the window shows, not with the last frame.
  host::DrawList drift = shown;
  int drawn = 0;
  for (int i = 0; i < 10; ++i) {
    drift.items[1].dst.x += 0.2f;
    ui->DrawScreen(drift);
    drawn += ui->TakeFrameToPresent() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 3);  // at 0.6, 1.2 and 1.8 px of the 2 px

  // The picture drawn into, the window uncovered, the window resized: drawn again.
  ui->DrawScreen(drift);
  EXPECT_FALSE(ui->TakeFrameToPresent());
  picture->Set(0, 0, {0, 0, 0, 255});
  picture->MarkChanged();
  ui->DrawScreen(drift);
  EXPECT_TRUE(ui->TakeFrameToPresent());
  ui->Invalidate();
  ui->DrawScreen(drift);
  EXPECT_TRUE(ui->TakeFrameToPresent());
  EXPECT_EQ(At(110, 110), 0x0000FFu);  // the white picture tinted blue, at x 102
}

TEST_F(WindowRenderer, AGateHoldsBackFramesThatOnlyMoveThingsAndNothingElse) {
  ASSERT_NO_FATAL_FAILURE(Open(540, 960));
  const host::DrawList shown = Scene({100, 100, 40, 40});
  ui->DrawScreen(shown);
  ASSERT_TRUE(ui->TakeFrameToPresent());
  bool open = false;
  std::vector<float> asked;
  ui->SetMotionGate([&](float distance) {
    asked.push_back(distance);
    return open;
  });

  host::DrawList moved = shown;
  moved.items[1].dst.x += 0.3f;
  ui->DrawScreen(moved);  // under half a pixel: not even asked
  EXPECT_FALSE(ui->TakeFrameToPresent());
  EXPECT_TRUE(asked.empty());
  moved.items[1].dst.x += 2.7f;
  moved.items[1].angle = 1.0f;
  ui->DrawScreen(moved);  // 3 px along, and turned: asked, and held
  EXPECT_FALSE(ui->TakeFrameToPresent());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NEAR(asked[0], 3.0f, 1e-4f);
  EXPECT_EQ(At(101, 120), 0x0000FFu);  // still where it was shown

  host::DrawList tinted = moved;
  tinted.items[1].color = {0.0f, 1.0f, 0.0f, 1.0f};
  ui->DrawScreen(tinted);  // another colour is drawn without asking
  EXPECT_TRUE(ui->TakeFrameToPresent());
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(At(104, 120), 0x00FF00u);

  moved = tinted;
  moved.items[1].dst.y += 1.0f;
  ui->DrawScreen(moved);
  EXPECT_FALSE(ui->TakeFrameToPresent());
  open = true;
  ui->DrawScreen(moved);  // the gate lets it through
  EXPECT_TRUE(ui->TakeFrameToPresent());
  EXPECT_EQ(asked.size(), 3u);
}
