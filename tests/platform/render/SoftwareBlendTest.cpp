// Sprites blended onto the headless screen by the renderer's own loop: each must be, to the bit,
// what SDL's software renderer draws for the same copy (plain, tinted, see-through, scaled up
// and down, cut by the screen's edges and by a clip, of every width so that the four-at-a-time
// loop and its tail are both met), and turned and flipped copies the same as SDL turns them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareBlend.h"

using platform::render::DrawCopy;

namespace {

/// `w` × `h` random pixels: opaque, clear and in-between ones, in runs of `run` and mixed.
std::vector<std::uint32_t> RandomPicture(std::mt19937& random, int w, int h, int run) {
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    std::uint32_t v = static_cast<std::uint32_t>(random());
    const int kind = static_cast<int>((i / run) % 4);
    if (kind == 0) v |= 0xFF000000u;
    if (kind == 1) v &= 0x00FFFFFFu;
    picture[i] = v;
  }
  return picture;
}

/// A streaming texture of `sdl` holding `picture` (`w` × `h`), or null.
SDL_Texture* StreamingTexture(SDL_Renderer* sdl, const std::vector<std::uint32_t>& picture, int w,
                              int h) {
  SDL_Texture* texture =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture && SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

TEST(SoftwareBlend, DrawsWhatSdlDrawsToTheBit) {
  std::mt19937 random(7);
  constexpr int kW = 160, kH = 120;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(screen);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(sdl);
  auto* pixels = static_cast<std::uint32_t*>(screen->pixels);
  const std::size_t pitch = static_cast<std::size_t>(screen->pitch) / 4;
  for (int c = 0; c < 600; ++c) {
    SCOPED_TRACE(c);
    const int tw = 1 + static_cast<int>(random() % 90), th = 1 + static_cast<int>(random() % 90);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 9);
    SDL_Texture* texture = StreamingTexture(sdl, picture, tw, th);
    ASSERT_TRUE(texture);
    std::vector<std::uint32_t> under(pitch * kH);
    for (std::uint32_t& v : under) v = static_cast<std::uint32_t>(random());
    const int tint = c % 4;  // none, colour, alpha, both
    const std::uint8_t r = tint & 1 ? random() % 256 : 255, g = tint & 1 ? random() % 256 : 255,
                       b = tint & 1 ? random() % 256 : 255, a = tint & 2 ? random() % 256 : 255;
    const int sx = static_cast<int>(random() % tw), sy = static_cast<int>(random() % th);
    const int sw = 1 + static_cast<int>(random() % (tw - sx)),
              sh = 1 + static_cast<int>(random() % (th - sy));
    const bool scaled = c % 8 >= 4;
    const int dw = scaled ? 1 + static_cast<int>(random() % kW) : sw;
    const int dh = scaled ? 1 + static_cast<int>(random() % kH) : sh;
    int dx = static_cast<int>(random() % (kW - dw + 1)),
        dy = static_cast<int>(random() % (kH - dh + 1));
    // Every third copy reaches over the screen's edges, and every fifth is clipped.
    const bool over = c % 3 == 2, clipped = c % 5 == 4;
    if (over) {
      dx = static_cast<int>(random() % (kW + 60)) - 80;
      dy = static_cast<int>(random() % (kH + 60)) - 80;
    }
    SDL_Rect clip{static_cast<int>(random() % 60), static_cast<int>(random() % 50),
                  20 + static_cast<int>(random() % 120), 20 + static_cast<int>(random() % 90)};
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
    SDL_Rect bounds{0, 0, kW, kH};
    if (clipped) SDL_IntersectRect(&clip, &bounds, &bounds);

    std::memcpy(pixels, under.data(), under.size() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const SDL_Rect from{sx, sy, sw, sh}, to{dx, dy, dw, dh};
    SDL_RenderCopy(sdl, texture, &from, &to);
    SDL_RenderFlush(sdl);
    const std::vector<std::uint32_t> bySdl(pixels, pixels + under.size());

    std::memcpy(pixels, under.data(), under.size() * 4);
    platform::render::CopyPlan plan;
    const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
    if (platform::render::PlanCopy({sx, sy, sw, sh}, {dx, dy, dw, dh}, {0, 0, tw, th},
                                   {0, 0, kW, kH}, {bounds.x, bounds.y, bounds.w, bounds.h}, plain,
                                   plan)) {
      DrawCopy(picture.data(), static_cast<std::size_t>(tw), pixels, pitch, plan, r, g, b, a);
    }
    const std::vector<std::uint32_t> ours(pixels, pixels + under.size());
    ASSERT_EQ(ours, bySdl) << tw << " x " << th << " part " << sx << "," << sy << " " << sw << " x "
                           << sh << " onto " << dx << "," << dy << " " << dw << " x " << dh
                           << (clipped ? " clipped" : "") << " tint " << int(r) << "," << int(g)
                           << "," << int(b) << "," << int(a);
    SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(screen);
}

TEST(SoftwareBlend, TurnsWhatSdlTurnsToTheBit) {
  std::mt19937 random(11);
  constexpr int kW = 200, kH = 160;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(screen);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(sdl);
  auto* pixels = static_cast<std::uint32_t*>(screen->pixels);
  const std::size_t pitch = static_cast<std::size_t>(screen->pitch) / 4;
  int drawn = 0;
  for (int c = 0; c < 500; ++c) {
    SCOPED_TRACE(c);
    const int tw = 1 + static_cast<int>(random() % 80), th = 1 + static_cast<int>(random() % 80);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 7);
    SDL_Texture* texture = StreamingTexture(sdl, picture, tw, th);
    ASSERT_TRUE(texture);
    std::vector<std::uint32_t> under(pitch * kH);
    for (std::uint32_t& v : under) v = static_cast<std::uint32_t>(random());
    const int tint = c % 4;  // none, colour, alpha, both
    const std::uint8_t r = tint & 1 ? random() % 256 : 255, g = tint & 1 ? random() % 256 : 255,
                       b = tint & 1 ? random() % 256 : 255, a = tint & 2 ? random() % 256 : 255;
    // The whole picture or a part, unscaled or scaled, anywhere (past the edges too).
    const bool part = c % 3 == 1;
    const int sx = part ? static_cast<int>(random() % tw) : 0,
              sy = part ? static_cast<int>(random() % th) : 0;
    const int sw = part ? 1 + static_cast<int>(random() % (tw - sx)) : tw,
              sh = part ? 1 + static_cast<int>(random() % (th - sy)) : th;
    const bool scaled = c % 5 >= 2;
    const int dw = scaled ? 1 + static_cast<int>(random() % 150) : sw;
    const int dh = scaled ? 1 + static_cast<int>(random() % 150) : sh;
    const int dx = static_cast<int>(random() % (kW + 100)) - 100,
              dy = static_cast<int>(random() % (kH + 100)) - 100;
    // Angles of every size and sign, a few close to a quarter turn; centres inside and out.
    float angle = static_cast<float>(static_cast<int>(random() % 72000) - 36000) / 100.0f;
    if (c % 11 == 3) angle = 90.0f + static_cast<float>(static_cast<int>(random() % 9) - 4) / 64;
    if (angle == 0.0f || static_cast<int>(angle / 90) == angle / 90.0) angle += 0.5f;
    const SDL_Point center{static_cast<int>(random() % (dw + 41)) - 20,
                           static_cast<int>(random() % (dh + 41)) - 20};
    const int flip = static_cast<int>(random() % 4);
    const bool clipped = c % 4 == 3;
    SDL_Rect clip{static_cast<int>(random() % 80), static_cast<int>(random() % 60),
                  20 + static_cast<int>(random() % 120), 20 + static_cast<int>(random() % 100)};
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
    SDL_Rect bounds{0, 0, kW, kH};
    if (clipped) SDL_IntersectRect(&clip, &bounds, &bounds);

    std::memcpy(pixels, under.data(), under.size() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const SDL_Rect from{sx, sy, sw, sh}, to{dx, dy, dw, dh};
    SDL_RenderCopyEx(sdl, texture, &from, &to, angle, &center, static_cast<SDL_RendererFlip>(flip));
    SDL_RenderFlush(sdl);
    const std::vector<std::uint32_t> bySdl(pixels, pixels + under.size());

    std::memcpy(pixels, under.data(), under.size() * 4);
    platform::render::TurnedCopy copy;
    copy.src = {sx, sy, sw, sh};
    copy.dst = {dx, dy, dw, dh};
    copy.angle = angle;
    copy.centerX = static_cast<float>(center.x);
    copy.centerY = static_cast<float>(center.y);
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    ASSERT_TRUE(platform::render::DrawTurnedCopy(
        picture.data(), static_cast<std::size_t>(tw), {0, 0, tw, th}, copy, pixels, pitch,
        {0, 0, kW, kH}, {bounds.x, bounds.y, bounds.w, bounds.h}, r, g, b, a));
    const std::vector<std::uint32_t> ours(pixels, pixels + under.size());
    if (ours != under) ++drawn;
    ASSERT_EQ(ours, bySdl) << tw << " x " << th << " part " << sx << "," << sy << " " << sw << " x "
                           << sh << " onto " << dx << "," << dy << " " << dw << " x " << dh
                           << " angle " << angle << " about " << center.x << "," << center.y
                           << " flip " << flip << (clipped ? " clipped" : "") << " tint " << int(r)
                           << "," << int(g) << "," << int(b) << "," << int(a);
    SDL_DestroyTexture(texture);
  }
  EXPECT_GT(drawn, 200);  // about half the copies show somewhere on the screen
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(screen);
}

TEST(SoftwareBlend, ACaptureOfTheScreensSizeIsWhatSdlDrawsAndLeavesTheScreenAsItWas) {
  // A camera's picture scaled past both sides, Mochi over it tinted and see-through, a clipped
  // panel: drawn by the renderer's own loops on the screen, read back, the screen put back.
  auto picture = host::Texture::Create(64, 36, host::PixelFormat::RGB8);
  auto sprite = host::Texture::Create(40, 50, host::PixelFormat::RGBA8);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 64; ++x) {
      picture->Set(x, y,
                   {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 7), 90, 255});
    }
  }
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 40; ++x) {
      sprite->Set(x, y,
                  {200, static_cast<std::uint8_t>(x * 6), 40, static_cast<std::uint8_t>(y * 5)});
    }
  }
  host::DrawList list;
  list.Clear({0.1f, 0.2f, 0.3f, 1.0f});
  host::DrawItem camera;
  camera.texture = picture;
  camera.src = {0, 0, 64, 36};
  camera.dst = {-97, 0, 373, 210};
  list.items.push_back(camera);
  host::DrawItem mochi;
  mochi.texture = sprite;
  mochi.src = {0, 0, 40, 50};
  mochi.dst = {40, 60, 70, 90};
  mochi.color = {1.0f, 0.8f, 0.6f, 0.7f};
  list.items.push_back(mochi);
  host::DrawItem panel = mochi;
  panel.dst = {100, 20, 80, 80};
  panel.color = {1, 1, 1, 1};
  panel.clip = true;
  panel.clipRect = {110, 30, 50, 200};
  list.items.push_back(panel);

  auto screen = platform::render::SdlRenderer::CreateSoftware({180, 210});
  auto other = platform::render::SdlRenderer::CreateSoftware({181, 210});
  ASSERT_TRUE(screen && other);
  host::DrawList shown;
  shown.Clear({0.9f, 0.1f, 0.5f, 1.0f});
  screen->DrawScreen(shown);
  auto ours = screen->DrawOffscreen(list, {180, 210}, host::PixelFormat::RGBA8);
  auto sdls = other->DrawOffscreen(list, {180, 210}, host::PixelFormat::RGBA8);
  ASSERT_TRUE(ours && sdls);
  EXPECT_TRUE(std::equal(ours->Pixels().begin(), ours->Pixels().end(), sdls->Pixels().begin()));
  auto after = screen->ReadScreen(host::PixelFormat::RGBA8);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->At(0, 0), (glm::u8vec4{230, 26, 128, 255}));
  EXPECT_EQ(after->At(120, 100), (glm::u8vec4{230, 26, 128, 255}));
}
