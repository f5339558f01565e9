// Sprites blended onto the headless screen by the renderer's own loop: each must be, to the bit,
// what SDL's software renderer draws for the same copy (plain, tinted, see-through, scaled up
// and down, cut by the screen's edges and by a clip, of every width so that the four-at-a-time
// loop and its tail are both met), and turned and flipped copies the same as SDL turns them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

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

/// A modulation by `c % 4`: none, a colour, an alpha or both, of random values.
struct Tint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};
Tint RandomTint(std::mt19937& random, int c) {
  const int kind = c % 4;
  Tint t;
  if (kind & 1) {
    t.r = static_cast<std::uint8_t>(random() % 256);
    t.g = static_cast<std::uint8_t>(random() % 256);
    t.b = static_cast<std::uint8_t>(random() % 256);
  }
  if (kind & 2) t.a = static_cast<std::uint8_t>(random() % 256);
  return t;
}

/// `texture` blended by SDL with `tint`'s modulation.
void SetTint(SDL_Texture* texture, Tint tint) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

/// An ARGB8888 surface of `w` × `h` with SDL's software renderer on it, and random words to
/// start every copy from.
struct SoftwareScreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::uint32_t* pixels = nullptr;
  std::size_t pitch = 0;
  std::vector<std::uint32_t> under;
  int w = 0, h = 0;
  SoftwareScreen(int width, int height) : w(width), h(height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) return;
    pixels = static_cast<std::uint32_t*>(surface->pixels);
    pitch = static_cast<std::size_t>(surface->pitch) / 4;
    under.resize(pitch * static_cast<std::size_t>(h));
  }
  ~SoftwareScreen() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  /// New random words under the next copy, put on the screen.
  void Scramble(std::mt19937& random) {
    for (std::uint32_t& v : under) v = static_cast<std::uint32_t>(random());
    Restore();
  }
  void Restore() { std::memcpy(pixels, under.data(), under.size() * 4); }
  /// A clip of random place (up to `range` x, y) and size (20 and up to z, w more) set on SDL
  /// when `clipped` (none otherwise; the random numbers are drawn either way), and the part of
  /// the screen it leaves.
  platform::render::BlendRect Clip(std::mt19937& random, bool clipped, glm::ivec4 range) {
    SDL_Rect clip{static_cast<int>(random() % range.x), static_cast<int>(random() % range.y),
                  20 + static_cast<int>(random() % range.z),
                  20 + static_cast<int>(random() % range.w)};
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
    SDL_Rect bounds{0, 0, w, h};
    if (clipped) SDL_IntersectRect(&clip, &bounds, &bounds);
    return {bounds.x, bounds.y, bounds.w, bounds.h};
  }
  std::vector<std::uint32_t> Words() const { return {pixels, pixels + under.size()}; }
};

}  // namespace

TEST(SoftwareBlend, DrawsWhatSdlDrawsToTheBit) {
  std::mt19937 random(7);
  constexpr int kW = 160, kH = 120;
  SoftwareScreen screen(kW, kH);
  ASSERT_TRUE(screen.sdl);
  SDL_Renderer* sdl = screen.sdl;
  std::uint32_t* pixels = screen.pixels;
  const std::size_t pitch = screen.pitch;
  for (int c = 0; c < 600; ++c) {
    SCOPED_TRACE(c);
    const int tw = 1 + static_cast<int>(random() % 90), th = 1 + static_cast<int>(random() % 90);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 9);
    SDL_Texture* texture = StreamingTexture(sdl, picture, tw, th);
    ASSERT_TRUE(texture);
    screen.Scramble(random);
    // Every seventh copy is written as it is (SDL_BLENDMODE_NONE, untinted).
    const bool opaque = c % 7 == 6;
    const Tint tint = RandomTint(random, c);
    const auto [r, g, b, a] = opaque ? Tint{} : tint;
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
    const platform::render::BlendRect bounds = screen.Clip(random, clipped, {60, 50, 120, 90});

    screen.Restore();
    SetTint(texture, {r, g, b, a});
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect from{sx, sy, sw, sh}, to{dx, dy, dw, dh};
    SDL_RenderCopy(sdl, texture, &from, &to);
    SDL_RenderFlush(sdl);
    const std::vector<std::uint32_t> bySdl = screen.Words();

    screen.Restore();
    platform::render::CopyPlan plan;
    const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
    if (platform::render::PlanCopy({sx, sy, sw, sh}, {dx, dy, dw, dh}, {0, 0, tw, th},
                                   {0, 0, kW, kH}, bounds, plain, plan)) {
      plan.opaque = opaque;
      DrawCopy(picture.data(), static_cast<std::size_t>(tw), pixels, pitch, plan, r, g, b, a);
    }
    const std::vector<std::uint32_t> ours = screen.Words();
    ASSERT_EQ(ours, bySdl) << (opaque ? "written " : "") << tw << " x " << th << " part " << sx
                           << "," << sy << " " << sw << " x " << sh << " onto " << dx << "," << dy
                           << " " << dw << " x " << dh << (clipped ? " clipped" : "") << " tint "
                           << int(r) << "," << int(g) << "," << int(b) << "," << int(a);
    SDL_DestroyTexture(texture);
  }
}

TEST(SoftwareBlend, TurnsWhatSdlTurnsToTheBit) {
  std::mt19937 random(11);
  constexpr int kW = 200, kH = 160;
  SoftwareScreen screen(kW, kH);
  ASSERT_TRUE(screen.sdl);
  SDL_Renderer* sdl = screen.sdl;
  std::uint32_t* pixels = screen.pixels;
  const std::size_t pitch = screen.pitch;
  int drawn = 0;
  for (int c = 0; c < 500; ++c) {
    SCOPED_TRACE(c);
    const int tw = 1 + static_cast<int>(random() % 80), th = 1 + static_cast<int>(random() % 80);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 7);
    SDL_Texture* texture = StreamingTexture(sdl, picture, tw, th);
    ASSERT_TRUE(texture);
    screen.Scramble(random);
    const auto [r, g, b, a] = RandomTint(random, c);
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
    const platform::render::BlendRect bounds = screen.Clip(random, clipped, {80, 60, 120, 100});

    screen.Restore();
    SetTint(texture, {r, g, b, a});
    const SDL_Rect from{sx, sy, sw, sh}, to{dx, dy, dw, dh};
    SDL_RenderCopyEx(sdl, texture, &from, &to, angle, &center, static_cast<SDL_RendererFlip>(flip));
    SDL_RenderFlush(sdl);
    const std::vector<std::uint32_t> bySdl = screen.Words();

    screen.Restore();
    platform::render::TurnedCopy copy;
    copy.src = {sx, sy, sw, sh};
    copy.dst = {dx, dy, dw, dh};
    copy.angle = angle;
    copy.centerX = static_cast<float>(center.x);
    copy.centerY = static_cast<float>(center.y);
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    ASSERT_TRUE(platform::render::DrawTurnedCopy(picture.data(), static_cast<std::size_t>(tw),
                                                 {0, 0, tw, th}, copy, pixels, pitch,
                                                 {0, 0, kW, kH}, bounds, r, g, b, a));
    const std::vector<std::uint32_t> ours = screen.Words();
    if (ours != screen.under) ++drawn;
    ASSERT_EQ(ours, bySdl) << tw << " x " << th << " part " << sx << "," << sy << " " << sw << " x "
                           << sh << " onto " << dx << "," << dy << " " << dw << " x " << dh
                           << " angle " << angle << " about " << center.x << "," << center.y
                           << " flip " << flip << (clipped ? " clipped" : "") << " tint " << int(r)
                           << "," << int(g) << "," << int(b) << "," << int(a);
    SDL_DestroyTexture(texture);
  }
  EXPECT_GT(drawn, 200);  // about half the copies show somewhere on the screen
}

TEST(SoftwareBlend, FillsTrianglesAsSdlFillsThemToTheBit) {
  std::mt19937 random(13);
  constexpr int kW = 180, kH = 140;
  SoftwareScreen screen(kW, kH);
  ASSERT_TRUE(screen.sdl);
  auto coordinate = [&](int low, int high) {
    return static_cast<float>(low) +
           static_cast<float>(random() % static_cast<unsigned>((high - low) * 16)) / 16.0f;
  };
  int ours = 0, rectangles = 0, shown = 0;
  for (int c = 0; c < 600; ++c) {
    SCOPED_TRACE(c);
    // Textured (tinted or not) or filled (blended or not); one colour or one a corner.
    const bool textured = c % 3 != 2, blended = c % 6 != 5, perCorner = c % 5 == 1;
    const int tw = 1 + static_cast<int>(random() % 64), th = 1 + static_cast<int>(random() % 64);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 7);
    SDL_Texture* texture = textured ? StreamingTexture(screen.sdl, picture, tw, th) : nullptr;
    ASSERT_TRUE(texture || !textured);
    screen.Scramble(random);
    const Tint tint = RandomTint(random, c);
    std::vector<SDL_Vertex> mesh;
    auto corner = [&](float x, float y, float u, float v) {
      SDL_Vertex vertex{{x, y}, {tint.r, tint.g, tint.b, tint.a}, {u, v}};
      if (perCorner) {
        vertex.color = {
            static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
            static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256)};
      }
      mesh.push_back(vertex);
    };
    auto unit = [&]() {
      const int k = static_cast<int>(random() % 10);
      return k == 0 ? 0.0f : k == 1 ? 1.0f : static_cast<float>(random() % 1001) / 1000.0f;
    };
    if (c % 4 == 0) {
      // A grid of cells over a quadrilateral (a picture in perspective), two triangles a cell
      // sharing corners, as a stage draws its floor; now and then a straight rectangle.
      const int n = 1 + static_cast<int>(random() % 4);
      const bool straight = c % 16 == 0;
      glm::vec2 q[4];
      for (glm::vec2& p : q) p = {coordinate(-60, kW + 60), coordinate(-60, kH + 60)};
      if (straight) {
        q[1] = {q[2].x, q[0].y};
        q[2] = {q[1].x, q[3].y};
        q[3] = {q[0].x, q[2].y};
      }
      auto at = [&](int i, int j) {
        const float fu = static_cast<float>(i) / n, fv = static_cast<float>(j) / n;
        return glm::mix(glm::mix(q[0], q[1], fu), glm::mix(q[3], q[2], fu), fv);
      };
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          const glm::vec2 p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1),
                          p11 = at(i + 1, j + 1);
          const float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
          const float v0 = static_cast<float>(j) / n, v1 = static_cast<float>(j + 1) / n;
          corner(p00.x, p00.y, u0, v0);
          corner(p10.x, p10.y, u1, v0);
          corner(p11.x, p11.y, u1, v1);
          corner(p00.x, p00.y, u0, v0);
          corner(p11.x, p11.y, u1, v1);
          corner(p01.x, p01.y, u0, v1);
        }
      }
    } else {
      // Loose triangles: large, thin, tiny, past the edges, either way round.
      const int n = 1 + static_cast<int>(random() % 5);
      for (int k = 0; k < n; ++k) {
        const float cx = coordinate(-40, kW + 40), cy = coordinate(-40, kH + 40);
        const int reach = c % 7 == 3 ? 4 : c % 7 == 4 ? 250 : 90;
        for (int m = 0; m < 3; ++m) {
          corner(cx + coordinate(-reach, reach), cy + coordinate(-reach, reach), unit(), unit());
        }
      }
    }
    const bool clipped = c % 4 == 3;
    const platform::render::BlendRect bounds = screen.Clip(random, clipped, {80, 60, 120, 100});

    screen.Restore();
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(screen.sdl, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(screen.sdl, texture, mesh.data(), static_cast<int>(mesh.size()), nullptr, 0);
    SDL_RenderFlush(screen.sdl);
    const std::vector<std::uint32_t> bySdl = screen.Words();
    if (bySdl != screen.under) ++shown;

    screen.Restore();
    std::vector<platform::render::MeshCorner> corners;
    for (const SDL_Vertex& v : mesh) {
      corners.push_back({v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a,
                         v.tex_coord.x, v.tex_coord.y});
    }
    const platform::render::MeshPicture from{picture.data(), static_cast<std::size_t>(tw), tw, th};
    if (platform::render::DrawMesh(corners.data(), corners.size(), textured ? &from : nullptr,
                                   blended, screen.pixels, screen.pitch, {0, 0, kW, kH}, bounds)) {
      ++ours;
      ASSERT_TRUE(screen.Words() == bySdl)
          << mesh.size() / 3 << " triangles, " << (textured ? "textured " : "filled ")
          << (blended ? "blended" : "written") << (perCorner ? ", a colour a corner" : "")
          << (clipped ? ", clipped" : "") << " tint " << int(tint.r) << "," << int(tint.g) << ","
          << int(tint.b) << "," << int(tint.a);
    } else {
      ++rectangles;
      EXPECT_EQ(screen.Words(), screen.under);  // nothing drawn: left to SDL
    }
    if (texture) SDL_DestroyTexture(texture);
  }
  // Only the rectangles SDL fills (untextured) are left to it.
  EXPECT_GT(ours, 550);
  EXPECT_GT(rectangles, 0);
  EXPECT_GT(shown, 450);  // most meshes show somewhere on the screen
}

// A kept picture is made on a clear canvas of our own: it must hold, to the bit, what SDL draws
// into a clear target texture for the same meshes (grids in perspective, straight grids SDL
// copies cell by cell, loose triangles) and turned copies.
TEST(SoftwareBlend, PicturesMadeOnAClearCanvasAreWhatSdlMakesInATargetToTheBit) {
  std::mt19937 random(17);
  constexpr int kW = 160, kH = 120;
  SoftwareScreen screen(kW, kH);
  ASSERT_TRUE(screen.sdl);
  SDL_Texture* canvas =
      SDL_CreateTexture(screen.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
  ASSERT_TRUE(canvas);
  auto bySdl = [&](const std::function<void()>& draw) {
    SDL_SetRenderTarget(screen.sdl, canvas);
    SDL_SetRenderDrawBlendMode(screen.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(screen.sdl, 0, 0, 0, 0);
    SDL_RenderClear(screen.sdl);
    draw();
    std::vector<std::uint32_t> words(static_cast<std::size_t>(kW) * kH);
    EXPECT_EQ(
        SDL_RenderReadPixels(screen.sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, words.data(), kW * 4),
        0);
    SDL_SetRenderTarget(screen.sdl, nullptr);
    return words;
  };
  const platform::render::BlendRect whole{0, 0, kW, kH};
  int meshes = 0, copies = 0, turned = 0;
  for (int c = 0; c < 300; ++c) {
    SCOPED_TRACE(c);
    // At least two texels a cell across (a cell of none SDL fills instead, left to it).
    const int tw = 10 + static_cast<int>(random() % 54), th = 10 + static_cast<int>(random() % 54);
    const std::vector<std::uint32_t> picture = RandomPicture(random, tw, th, 1 + c % 7);
    SDL_Texture* texture = StreamingTexture(screen.sdl, picture, tw, th);
    ASSERT_TRUE(texture);
    const Tint tint = RandomTint(random, c);
    SetTint(texture, c % 2 ? tint : Tint{});
    std::vector<std::uint32_t> ours(static_cast<std::size_t>(kW) * kH, 0u);
    if (c % 2 == 0) {
      // A mesh of one colour: a grid over a quadrilateral, straight every third time.
      const int n = 1 + static_cast<int>(random() % 5);
      const bool straight = c % 3 == 0;
      auto at = [&](int low, int high) {
        return static_cast<float>(low) +
               static_cast<float>(random() % static_cast<unsigned>((high - low) * 8)) / 8.0f;
      };
      glm::vec2 q[4];
      for (glm::vec2& p : q) p = {at(-30, kW + 30), at(-30, kH + 30)};
      if (straight) {
        q[0] = glm::min(q[0], q[2]);
        q[2] = glm::max(q[0] + 1.0f, q[2]);
        q[1] = {q[2].x, q[0].y};
        q[3] = {q[0].x, q[2].y};
      }
      std::vector<SDL_Vertex> mesh;
      auto corner = [&](glm::vec2 p, float u, float v) {
        mesh.push_back({{p.x, p.y}, {tint.r, tint.g, tint.b, tint.a}, {u, v}});
      };
      auto point = [&](int i, int j) {
        const float fu = static_cast<float>(i) / n, fv = static_cast<float>(j) / n;
        return glm::mix(glm::mix(q[0], q[1], fu), glm::mix(q[3], q[2], fu), fv);
      };
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          const float u0 = static_cast<float>(i) / n, u1 = static_cast<float>(i + 1) / n;
          const float v0 = static_cast<float>(j) / n, v1 = static_cast<float>(j + 1) / n;
          corner(point(i, j), u0, v0);
          corner(point(i + 1, j), u1, v0);
          corner(point(i + 1, j + 1), u1, v1);
          corner(point(i, j), u0, v0);
          corner(point(i + 1, j + 1), u1, v1);
          corner(point(i, j + 1), u0, v1);
        }
      }
      const std::vector<std::uint32_t> sdl = bySdl([&] {
        SDL_RenderGeometry(screen.sdl, texture, mesh.data(), static_cast<int>(mesh.size()), nullptr,
                           0);
      });
      std::vector<platform::render::MeshCorner> corners;
      for (const SDL_Vertex& v : mesh) {
        corners.push_back({v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a,
                           v.tex_coord.x, v.tex_coord.y});
      }
      const platform::render::MeshPicture from{picture.data(), static_cast<std::size_t>(tw), tw,
                                               th};
      ASSERT_TRUE(platform::render::DrawMesh(corners.data(), corners.size(), &from, true,
                                             ours.data(), kW, whole, whole));
      ++meshes;
      copies += straight;
      ASSERT_TRUE(ours == sdl) << n << " x " << n << (straight ? " straight" : "") << " grid";
    } else {
      // A turned, scaled, flipped copy.
      const SDL_Rect from{0, 0, tw, th};
      const SDL_Rect to{static_cast<int>(random() % (kW + 40)) - 40,
                        static_cast<int>(random() % (kH + 40)) - 40,
                        1 + static_cast<int>(random() % 120), 1 + static_cast<int>(random() % 120)};
      const float angle = static_cast<float>(static_cast<int>(random() % 35000) + 50) / 100.0f;
      const SDL_Point center{to.w / 2, to.h / 2};
      const int flip = static_cast<int>(random() % 4);
      const std::vector<std::uint32_t> sdl = bySdl([&] {
        SDL_RenderCopyEx(screen.sdl, texture, &from, &to, angle, &center,
                         static_cast<SDL_RendererFlip>(flip));
      });
      platform::render::TurnedCopy copy;
      copy.src = {0, 0, tw, th};
      copy.dst = {to.x, to.y, to.w, to.h};
      copy.angle = angle;
      copy.centerX = static_cast<float>(center.x);
      copy.centerY = static_cast<float>(center.y);
      copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
      copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
      const Tint t = tint;
      if (static_cast<int>(angle) % 90 == 0 &&
          angle == static_cast<float>(static_cast<int>(angle))) {
        SDL_DestroyTexture(texture);
        continue;  // a quarter turn: SDL's own path, left to it
      }
      ASSERT_TRUE(platform::render::DrawTurnedCopy(picture.data(), static_cast<std::size_t>(tw),
                                                   {0, 0, tw, th}, copy, ours.data(), kW, whole,
                                                   whole, t.r, t.g, t.b, t.a));
      ++turned;
      ASSERT_TRUE(ours == sdl) << "angle " << angle << " flip " << flip;
    }
    SDL_DestroyTexture(texture);
  }
  SDL_DestroyTexture(canvas);
  EXPECT_GT(meshes, 140);
  EXPECT_GT(copies, 40);
  EXPECT_GT(turned, 140);
}

TEST(SoftwareBlend, ATriangleTooLargeForSdlsTexelSumsReadsOnlyItsPicture) {
  // SDL weighs a texel with s2 · area in 32 bits: a corner at texel 2047 of a triangle this
  // large overflows it, and SDL reads far outside the picture. Ours weighs it in 64 bits: every
  // pixel shows the texel of its own place along the picture (each texel holds its index).
  constexpr int kW = 1200, kH = 1200, kTexels = 2048;
  std::vector<std::uint32_t> picture(kTexels);  // no more: the sanitizer sees a read past it
  for (int x = 0; x < kTexels; ++x) picture[static_cast<std::size_t>(x)] = 0xFF000000u | x;
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(kW) * kH, 0xFFFFFFFFu);
  const platform::render::MeshCorner corners[3] = {
      {-2.0f, -2.0f, 255, 255, 255, 255, 1.0f, 0.0f},
      {1202.0f, -2.0f, 255, 255, 255, 255, 0.0f, 0.0f},
      {-2.0f, 1202.0f, 255, 255, 255, 255, 1.0f, 1.0f}};
  const platform::render::MeshPicture from{picture.data(), kTexels, kTexels, 1};
  ASSERT_TRUE(platform::render::DrawMesh(corners, 3, &from, true, screen.data(), kW, {0, 0, kW, kH},
                                         {0, 0, kW, kH}));
  int worst = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x + y < kH - 2; ++x) {  // inside the long edge
      const std::uint32_t v = screen[static_cast<std::size_t>(y) * kW + x];
      ASSERT_EQ(v >> 24, 0xFFu) << x << "," << y;
      const int texel = static_cast<int>(v & 0xFFFFFFu);
      ASSERT_LT(texel, kTexels) << x << "," << y;
      // u runs from 1 at the left edge to 0 at the right corner: 2047 (1 − (x + 2.5) / 1204).
      const double expected = (kTexels - 1) * (1.0 - (x + 2.5) / 1204.0);
      worst = std::max(worst, static_cast<int>(std::abs(texel - expected)));
    }
  }
  EXPECT_LE(worst, 2);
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
