#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <span>
#include <vector>

#include "host/image/TextureScale.h"
#include "host/os/Log.h"
#include "platform/render/PortraitFrame.h"
#include "platform/render/SoftwareBlend.h"

namespace platform::render {

namespace {

// Clamps before scaling, so colours brighter than 1 saturate instead of wrapping round in the
// byte; 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect ToRect(glm::vec4 r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.z)),
            y1 = static_cast<int>(std::lround(r.y + r.w));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Within a pixel of the pre-scaled size a copy is made unscaled (the software path's fast blit),
// except where that would leave uncovered the target's last row or column, which the item
// reaches: a background fitted to the screen's height would show a line of the clear colour.
void SnapToPrescaled(SDL_Rect& dst, const SDL_Rect& src, glm::ivec2 target) {
  if (std::abs(dst.w - src.w) > 1 || std::abs(dst.h - src.h) > 1) return;
  const bool leavesColumn = src.w < dst.w && dst.x + dst.w >= target.x && dst.x + src.w < target.x;
  const bool leavesRow = src.h < dst.h && dst.y + dst.h >= target.y && dst.y + src.h < target.y;
  if (leavesColumn || leavesRow) return;
  dst.w = src.w;
  dst.h = src.h;
}

// FNV-1a over the bytes of what an item draws: the key of its kept picture.
struct KeyHash {
  std::uint64_t value = 1469598103934665603ull;
  // Hashes the bytes of the value as they lie in memory, so T must be a plain type without
  // padding, and a pointer counts by its address, not by what it points to. Returns the hash
  // itself so that calls can be chained; their order matters.
  template <typename T>
  KeyHash& Add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof(T); ++i) value = (value ^ b[i]) * 1099511628211ull;
    return *this;
  }
};

// MOCHI_DRAW_TRACE set: every drawn item's time on stderr (for finding what a frame spends).
const bool kTraceItems = std::getenv("MOCHI_DRAW_TRACE") != nullptr;

// Pictures smaller than this many pixels are drawn directly: copying them costs about as much.
constexpr int kKeptMinArea = 48 * 48;

// Kept pictures left undrawn are held at most this long and this many bytes in all (see Prune).
constexpr std::uint64_t kKeptIdleDraws = 120;
constexpr std::size_t kKeptIdleBytes = 32u << 20;

// A corner of a triangle about to be drawn: pixels, texture coordinates (0..1), colour (0..1).
struct Corner {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// Colours become bytes here, after clipping, so the corners made by a cut are interpolated from
// the exact floats.
SDL_Vertex ToSdl(const Corner& c) {
  return {{c.position.x, c.position.y},
          {ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), ToByte(c.color.a)},
          {c.uv.x, c.uv.y}};
}

// Appends triangle `t` cut to the rectangle lo..hi, as a fan of triangles. SDL's software
// triangle drawing reads outside the texture when a corner lies tens of thousands of pixels off
// the target (the near row of a perspective floor does), so nothing far off reaches it. Texture
// coordinates and colours are affine over a triangle on the screen: the pieces show exactly what
// the whole triangle would. A triangle with a corner that is not a number is dropped.
void AppendClipped(const Corner (&t)[3], glm::vec2 lo, glm::vec2 hi, std::vector<SDL_Vertex>& out) {
  auto inside = [&](const Corner& c) {
    return c.position.x >= lo.x && c.position.x <= hi.x && c.position.y >= lo.y &&
           c.position.y <= hi.y;
  };
  if (inside(t[0]) && inside(t[1]) && inside(t[2])) {
    for (const Corner& c : t) out.push_back(ToSdl(c));
    return;
  }
  // Sutherland-Hodgman against the four edges: a triangle cut by a rectangle has at most 7 corners.
  std::vector<Corner> poly(std::begin(t), std::end(t)), next;
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    auto distance = [&](const Corner& c) {
      switch (edge) {
        case 0:
          return c.position.x - lo.x;
        case 1:
          return hi.x - c.position.x;
        case 2:
          return c.position.y - lo.y;
        default:
          return hi.y - c.position.y;
      }
    };
    next.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Corner& a = poly[i];
      const Corner& b = poly[(i + 1) % poly.size()];
      const float da = distance(a), db = distance(b);
      if (da >= 0.0f) next.push_back(a);
      if ((da >= 0.0f) != (db >= 0.0f) && !std::isnan(da) && !std::isnan(db)) {
        const float f = da / (da - db);
        next.push_back({a.position + (b.position - a.position) * f, a.uv + (b.uv - a.uv) * f,
                        a.color + (b.color - a.color) * f});
      }
    }
    poly.swap(next);
  }
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    out.push_back(ToSdl(poly[0]));
    out.push_back(ToSdl(poly[i]));
    out.push_back(ToSdl(poly[i + 1]));
  }
}

// ARGB8888 words (the surface's own format, so blits need no conversion) from RGB or RGBA bytes,
// scaled by `scale` with an area filter on premultiplied colour (no dark fringes at edges).
// `out` holds rows of `pitch` words; the size is `t.ScaledSize(scale)` (the texture's own at 1).
void ConvertScaled(const host::Texture& t, float scale, Uint32* out, std::size_t pitch) {
  // Resampled by the one area filter the engine's own copies ahead use, so both draw alike.
  std::shared_ptr<host::Texture> scaled;
  if (std::abs(scale - 1.0f) >= 1e-4f) {
    try {
      scaled = host::ScaledCopy(t, scale);
    } catch (const std::bad_alloc&) {
      scaled = nullptr;
    }
    if (!scaled) {
      // No memory for the copy: the picture shows clear rather than overrun its texture.
      const glm::ivec2 size = t.ScaledSize(scale);
      host::LogError("Texture upload: no memory to resample a " + std::to_string(t.Width()) +
                     " x " + std::to_string(t.Height()) + " picture; drawn clear");
      for (int y = 0; y < size.y; ++y) {
        std::fill_n(out + static_cast<std::size_t>(y) * pitch, size.x, Uint32{0});
      }
      return;
    }
  }
  const host::Texture& from = scaled ? *scaled : t;
  const int w = from.Width(), h = from.Height();
  const bool alpha = from.Format() == host::PixelFormat::RGBA8;
  const int ch = from.Channels();
  const auto* p = from.Pixels().data();
  for (int y = 0; y < h; ++y) {
    const auto* s = p + static_cast<std::size_t>(y) * w * ch;
    Uint32* row = out + static_cast<std::size_t>(y) * pitch;
    int x = 0;
#if defined(__SSE2__)
    if (alpha) {
      // RGBA bytes to ARGB words (bytes B, G, R, A): red and blue change places, four at a time.
      const __m128i rb = _mm_set1_epi32(0x00FF00FF),
                    ga = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
      for (; x + 4 <= w; x += 4, s += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i swap = _mm_and_si128(rb, v);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(row + x),
            _mm_or_si128(_mm_and_si128(ga, v),
                         _mm_or_si128(_mm_slli_epi32(swap, 16), _mm_srli_epi32(swap, 16))));
      }
    }
#endif
    for (; x < w; ++x, s += ch) {
      const Uint32 a = alpha ? s[3] : 255;
      row[x] = (a << 24) | (Uint32(s[0]) << 16) | (Uint32(s[1]) << 8) | s[2];
    }
  }
}

}  // namespace

// [SECTION] Set-up

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(glm::ivec2 size) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  if (!r->MakeSurface(size)) return nullptr;
  // The result is ignored: without the font library the renderer still works and draws all but
  // text.
  r->StartText();
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Renderer* window) {
  if (!window) return nullptr;
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->renderer_ = window;
  r->ownsRenderer_ = false;
  SDL_RendererInfo info{};
  r->keepPictures_ =
      SDL_GetRendererInfo(window, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  r->StartText();
  return r;
}

// SDL_ttf counts its starts, so ttfReady_ records whether the destructor owes a matching TTF_Quit.
// It also makes Font return null when the library is off.
bool SdlRenderer::StartText() {
  if (TTF_Init() == 0) {
    ttfReady_ = true;
  } else {
    host::LogError(std::string("Text drawing is off: the font library did not start: ") +
                   TTF_GetError());
  }
  return ttfReady_;
}

// For a window this is the size of the upright picture, not of the window, asked afresh on each
// call so that it follows a resize. In a 1600x900 drawable it is 506x900.
glm::ivec2 SdlRenderer::ScreenSize() const {
  if (surface_ || !renderer_) return size_;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return size_;
  return FitPortrait({w, h}).size;
}

// Leaves either both the surface and its renderer or neither of them, and changes size_ only on
// success. A size of zero or less becomes 1.
bool SdlRenderer::MakeSurface(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    host::LogError(std::string("Render surface could not be made: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    host::LogError(std::string("Software renderer could not be made: ") + SDL_GetError());
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  size_ = size;
  keepPictures_ = true;
  return true;
}

void SdlRenderer::DropCaches() {
  if (bands_) SDL_DestroyTexture(bands_);
  bands_ = nullptr;
  for (auto& [key, up] : textures_) SDL_DestroyTexture(up.texture);
  textures_.clear();
  uploadedBytes_ = 0;
  for (auto& [key, entry] : texts_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  texts_.clear();
  for (auto& [key, picture] : kept_) SDL_DestroyTexture(picture.texture);
  kept_.clear();
  lastSeen_.clear();
  ResetLayers();
}

void SdlRenderer::ResetLayers() {
  if (layers_.top) SDL_DestroyTexture(layers_.top);
  layers_ = Layers{};
}

// The order matters: textures go before their renderer, the renderer before the surface it draws
// into, and fonts before the font library is shut down. Font entries may be null, because Font
// remembers failures too.
SdlRenderer::~SdlRenderer() {
  DropCaches();
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (renderer_ && ownsRenderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (ttfReady_) TTF_Quit();
}

// Applies to the owned surface; a window's size is read from its renderer instead. The same size
// returns early and so keeps the caches warm.
void SdlRenderer::Resize(glm::ivec2 size) {
  if (size == size_ || !surface_) return;
  DropCaches();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  MakeSurface(size);
}

// [SECTION] Drawing

void SdlRenderer::DrawScreen(const host::DrawList& list) {
  if (!renderer_) return;
  if (surface_) {
    DrawOnSurface(list);
    SDL_RenderPresent(renderer_);
  } else {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const glm::ivec2 output{std::max(w, 1), std::max(h, 1)};
    // Under half a pixel shows nothing new; a frame that only moves things may wait for the
    // window owner's pace.
    const float distance = DistanceFromShown(list, output);
    if (distance < 0.5f || (motionGate_ && std::isfinite(distance) && !motionGate_(distance))) {
      ++unchangedFrames_;
      return;
    }
    // A window's back buffer holds nothing defined after a present: start from the background
    // (only in the bands, when they are set: the rest of the target is kept).
    SDL_SetRenderDrawColor(renderer_, 0xDD, 0xF3, 0xEE, 0xFF);
    if (!windowBands_) SDL_RenderClear(renderer_);
    const PortraitFrame frame = FitPortrait(output);
    if (!windowBands_ && !frame.Fills(output)) {
      // The room's colour: the first clear of the frame, else the window's own background.
      glm::vec4 color{0xDD / 255.0f, 0xF3 / 255.0f, 0xEE / 255.0f, 1.0f};
      for (const host::DrawItem& item : list.items) {
        if (item.kind == host::DrawItem::Kind::Clear && item.color.a > 0.0f) {
          color = item.color;
          break;
        }
      }
      DrawBands(color, output, {frame.origin, frame.size});
    }
    const SDL_Rect view{frame.origin.x, frame.origin.y, frame.size.x, frame.size.y};
    SDL_RenderSetViewport(renderer_, &view);
    if (windowBands_) {
      DrawInBands(list, frame.size);
    } else {
      Draw(list, frame.size);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    lastScreen_ = list;
    RememberShown(output);
    toPresent_ = true;
    ++drawnFrames_;
  }
  Prune();
}

namespace {

/// How far `a` is from what `b` drew, to the eye, in target pixels: the longest way an edge, a
/// corner of a turn or a vertex has moved; infinity when anything but the geometry differs.
/// Sprites and rectangles are drawn at whole pixels (ToRect), so an item whose every distance is
/// under half a pixel shows nothing new yet.
float ItemDistance(const host::DrawItem& a, const host::DrawItem& b) {
  constexpr float kApart = std::numeric_limits<float>::infinity();
  if (a.kind != b.kind || a.texture != b.texture || a.flipX != b.flipX || a.flipY != b.flipY ||
      a.color != b.color || a.blend != b.blend || a.baseScale != b.baseScale || a.clip != b.clip ||
      a.clipRect != b.clipRect || a.text != b.text || a.vertices.size() != b.vertices.size()) {
    return kApart;
  }
  const host::TextStyle &x = a.style, &y = b.style;
  if (x.font != y.font || x.fontStyle != y.fontStyle || x.size != y.size ||
      x.alignment != y.alignment || x.wrapWidth != y.wrapWidth) {
    return kApart;
  }
  auto apart = [](glm::vec2 u, glm::vec2 v) {
    const glm::vec2 d = glm::abs(u - v);
    return std::max(d.x, d.y);
  };
  float distance = 0.0f;
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    const host::DrawVertex &u = a.vertices[i], &v = b.vertices[i];
    if (u.uv != v.uv || u.color != v.color) return kApart;
    distance = std::max(distance, apart(u.position, v.position));
  }
  if (a.src != b.src) return kApart;
  const float reach = std::hypot(a.dst.z, a.dst.w);
  const float turn = std::abs(a.angle - b.angle) * (3.14159265f / 180.0f) * reach;
  distance = std::max(
      {distance, apart({a.dst.x, a.dst.y}, {b.dst.x, b.dst.y}),
       apart({a.dst.x + a.dst.z, a.dst.y + a.dst.w}, {b.dst.x + b.dst.z, b.dst.y + b.dst.w}), turn,
       apart(a.center, b.center)});
  // Texts and meshes are not drawn at whole pixels: any move of theirs shows.
  const bool wholePixels =
      a.kind == host::DrawItem::Kind::Sprite || a.kind == host::DrawItem::Kind::Rect;
  return wholePixels || distance == 0.0f ? distance : std::max(distance, 0.5f);
}

}  // namespace

float SdlRenderer::DistanceFromShown(const host::DrawList& list, glm::ivec2 output) const {
  constexpr float kApart = std::numeric_limits<float>::infinity();
  if (!shown_.valid || shown_.output != output || list.items.size() != lastScreen_.items.size()) {
    return kApart;
  }
  float distance = 0.0f;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const host::DrawItem& item = list.items[i];
    // The same picture may have been drawn into since (a camera frame, a text field's texture).
    if (item.texture && item.texture->Version() != shown_.versions[i]) return kApart;
    distance = std::max(distance, ItemDistance(item, lastScreen_.items[i]));
    if (distance == kApart) return kApart;
  }
  return distance;
}

// Notes the texture versions in item order, with 0 for items without a texture, so that index i
// matches lastScreen_.items[i]. Call it after lastScreen_ is set.
void SdlRenderer::RememberShown(glm::ivec2 output) {
  shown_.valid = true;
  shown_.output = output;
  shown_.versions.clear();
  for (const host::DrawItem& item : lastScreen_.items) {
    shown_.versions.push_back(item.texture ? item.texture->Version() : 0);
  }
}

// Reading the answer clears it, so one drawn frame is presented once. A skipped frame does not
// touch the flag: a frame still waiting to be presented stays waiting.
bool SdlRenderer::TakeFrameToPresent() {
  const bool present = toPresent_;
  toPresent_ = false;
  return present;
}

// Paints the pattern for the whole window into one texture on the CPU, then reuses it until the
// window's size, the picture's frame or the colour changes. `frame` holds x, y, width and height.
void SdlRenderer::DrawBands(glm::vec4 color, glm::ivec2 output, glm::ivec4 frame) {
  // Set before the comparison below, so a change of alpha alone does not cause a rebuild, and the
  // bands stay opaque.
  color.a = 1.0f;
  if (!bands_ || bandsOutput_ != output || bandsFrame_ != frame || bandsColor_ != color) {
    if (bands_) SDL_DestroyTexture(bands_);
    bands_ = nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(output.x) * output.y);
    const glm::vec3 base = glm::vec3(color) * 0.88f;
    const glm::vec3 dot = glm::mix(glm::vec3(color), glm::vec3(1.0f), 0.45f);
    constexpr float kGrid = 36.0f, kRadius = 5.0f, kShadow = 14.0f;
    for (int y = 0; y < output.y; ++y) {
      for (int x = 0; x < output.x; ++x) {
        // Dots on a grid whose every other row is shifted by half a cell.
        const float row = std::floor(y / kGrid);
        // Rows are 36 pixels high, and odd ones move by 18: y = 40 lies in row 1 and is shifted.
        const float shift = std::fmod(row, 2.0f) * kGrid * 0.5f;
        const float cx = std::fmod(x + shift, kGrid) - kGrid * 0.5f;
        const float cy = std::fmod(static_cast<float>(y), kGrid) - kGrid * 0.5f;
        // Full strength up to 4.5 pixels from the dot's centre, fading to nothing at 5.5, which
        // gives the dot a smooth edge.
        const float cover = std::clamp(kRadius + 0.5f - std::sqrt(cx * cx + cy * cy), 0.0f, 1.0f);
        glm::vec3 c = glm::mix(base, dot, cover * 0.6f);
        // A soft shadow where the picture meets the band.
        const float dx = std::max({static_cast<float>(frame.x - 1 - x),
                                   static_cast<float>(x - (frame.x + frame.z)), 0.0f});
        const float dy = std::max({static_cast<float>(frame.y - 1 - y),
                                   static_cast<float>(y - (frame.y + frame.w)), 0.0f});
        const float d = std::max(dx, dy);
        // The pixel at the edge is darkened by 22 percent, and one 14 pixels away by about 8
        // percent.
        c *= 1.0f - 0.22f * std::exp(-d / kShadow);
        pixels[static_cast<std::size_t>(y) * output.x + x] =
            0xFF000000u | (Uint32(ToByte(c.r)) << 16) | (Uint32(ToByte(c.g)) << 8) | ToByte(c.b);
      }
    }
    bands_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                               output.x, output.y);
    // Without the texture the background clear is what shows in the bands. bands_ stays null, so
    // the next drawn frame tries again.
    if (!bands_) {
      host::LogError(std::string("The window's side bands could not be made: ") + SDL_GetError());
      return;
    }
    SDL_UpdateTexture(bands_, nullptr, pixels.data(), output.x * 4);
    bandsOutput_ = output;
    bandsFrame_ = frame;
    bandsColor_ = color;
  }
  // Only the bands are copied, never the area the picture covers.
  const SDL_Rect parts[] = {
      {0, 0, frame.x, output.y},                                             // left
      {frame.x + frame.z, 0, output.x - frame.x - frame.z, output.y},        // right
      {frame.x, 0, frame.z, frame.y},                                        // top
      {frame.x, frame.y + frame.w, frame.z, output.y - frame.y - frame.w}};  // bottom
  // The pattern is opaque, so it is copied without blending.
  SDL_SetTextureBlendMode(bands_, SDL_BLENDMODE_NONE);
  // With bands at the sides, the top and bottom parts have no height and are passed over, and the
  // other way round.
  for (const SDL_Rect& part : parts) {
    if (part.w > 0 && part.h > 0) SDL_RenderCopy(renderer_, bands_, &part, &part);
  }
}

std::shared_ptr<host::Texture> SdlRenderer::DrawOffscreen(const host::DrawList& list,
                                                          glm::ivec2 size,
                                                          host::PixelFormat format) {
  if (!renderer_) return nullptr;
  auto out = host::Texture::Create(size.x, size.y, format);
  if (!out) return nullptr;
  const Uint32 sdlFormat =
      format == host::PixelFormat::RGBA8 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  if (surface_ && size == size_ && !SDL_GetRenderTarget(renderer_)) {
    // A picture the screen's size (a capture of a camera): drawn on the screen itself, with the
    // renderer's own loops, then read back and the screen put back as it was. SDL draws into a
    // target texture as into the screen (both are surfaces of the same format), but scales a
    // picture reaching past the edge whole first, which for a camera's picture is most of a
    // frame.
    SDL_RenderFlush(renderer_);
    const std::size_t bytes = static_cast<std::size_t>(surface_->h) * surface_->pitch;
    std::vector<std::uint8_t> shown;
    try {
      shown.assign(static_cast<const std::uint8_t*>(surface_->pixels),
                   static_cast<const std::uint8_t*>(surface_->pixels) + bytes);
    } catch (const std::bad_alloc&) {
      shown.clear();
    }
    if (!shown.empty()) {
      Draw(list, size);
      const int ok = SDL_RenderReadPixels(renderer_, nullptr, sdlFormat, out->Pixels().data(),
                                          static_cast<int>(out->Stride()));
      std::memcpy(surface_->pixels, shown.data(), bytes);
      if (ok != 0) {
        host::LogError(std::string("Off-screen image could not be read back: ") + SDL_GetError());
        return nullptr;
      }
      return out;
    }
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
    host::LogError(std::string("Off-screen image could not be made: ") + SDL_GetError());
    if (target) SDL_DestroyTexture(target);
    return nullptr;
  }
  Draw(list, size);
  const int ok = SDL_RenderReadPixels(renderer_, nullptr, sdlFormat, out->Pixels().data(),
                                      static_cast<int>(out->Stride()));
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (ok != 0) {
    host::LogError(std::string("Off-screen image could not be read back: ") + SDL_GetError());
    return nullptr;
  }
  return out;
}

// A window's back buffer cannot be relied on after a present, so the last list is drawn again
// off-screen at the picture's size, without the bands. The owned surface keeps its pixels and is
// read directly.
std::shared_ptr<host::Texture> SdlRenderer::ReadScreen(host::PixelFormat format) {
  if (!renderer_) return nullptr;
  if (!surface_) return DrawOffscreen(lastScreen_, ScreenSize(), format);
  auto out = host::Texture::Create(size_.x, size_.y, format);
  if (!out) return nullptr;
  const Uint32 sdlFormat =
      format == host::PixelFormat::RGBA8 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  if (SDL_RenderReadPixels(renderer_, nullptr, sdlFormat, out->Pixels().data(),
                           static_cast<int>(out->Stride())) != 0) {
    host::LogError(std::string("Screen could not be read back: ") + SDL_GetError());
    return nullptr;
  }
  return out;
}

void SdlRenderer::Draw(const host::DrawList& list, glm::ivec2 targetSize) {
  ++drawCount_;
  frameStart_ = SDL_GetPerformanceCounter();
  target_ = targetSize;
  DrawItems(list, 0, list.items.size());
}

void SdlRenderer::TraceItem(const host::DrawItem& item) {
  // Every item's own time (SDL's queue emptied before and after it), one line each.
  SDL_RenderFlush(renderer_);
  const Uint64 t0 = SDL_GetPerformanceCounter();
  DrawItem(item);
  SDL_RenderFlush(renderer_);
  const double ms = static_cast<double>(SDL_GetPerformanceCounter() - t0) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  std::fprintf(stderr,
               "draw %llu kind %d texture %dx%d scale %.3f src %.0f,%.0f,%.0f,%.0f dst "
               "%.0f,%.0f,%.0f,%.0f angle %.2f flip %d%d colour %.2f,%.2f,%.2f,%.2f blend %d "
               "vertices %zu: %.3f ms\n",
               static_cast<unsigned long long>(drawCount_), static_cast<int>(item.kind),
               item.texture ? item.texture->Width() : 0, item.texture ? item.texture->Height() : 0,
               item.baseScale, item.src.x, item.src.y, item.src.z, item.src.w, item.dst.x,
               item.dst.y, item.dst.z, item.dst.w, item.angle, item.flipX, item.flipY, item.color.r,
               item.color.g, item.color.b, item.color.a, static_cast<int>(item.blend),
               item.vertices.size(), ms);
}

void SdlRenderer::DrawInBands(const host::DrawList& list, glm::ivec2 size) {
  for (const SDL_Rect& band : *windowBands_) {
    if (band.w <= 0 || band.h <= 0) continue;  // an empty clip would be no clip at all
    band_ = &band;
    // The background under the band, then the frame's items clipped to it.
    ClipTo(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0xDD, 0xF3, 0xEE, 0xFF);
    SDL_RenderFillRect(renderer_, &band);
    Draw(list, size);
  }
  band_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::ClipTo(const SDL_Rect* clip) {
  if (!band_) {
    SDL_RenderSetClipRect(renderer_, clip);
    return true;
  }
  SDL_Rect inside = *band_;
  if (clip && !SDL_IntersectRect(clip, band_, &inside)) return false;
  SDL_RenderSetClipRect(renderer_, &inside);
  return true;
}

void SdlRenderer::DrawItems(const host::DrawList& list, std::size_t from, std::size_t to) {
  ClipTo(nullptr);
  bool clipping = false;
  for (std::size_t i = from; i < to; ++i) {
    const host::DrawItem& item = list.items[i];
    if (item.clip) {
      SDL_Rect clip{item.clipRect.x, item.clipRect.y, item.clipRect.z, item.clipRect.w};
      clipping = true;
      if (!ClipTo(&clip) && item.kind != host::DrawItem::Kind::Clear) continue;  // not in the band
    } else if (clipping) {
      ClipTo(nullptr);
      clipping = false;
    }
    if (item.kind == host::DrawItem::Kind::Clear) {
      if (warming_) continue;
      ClipTo(nullptr);
      clipping = false;
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g),
                             ToByte(item.color.b), ToByte(item.color.a));
      SDL_Rect all{0, 0, target_.x, target_.y};
      SDL_RenderFillRect(renderer_, &all);
      continue;
    }
    if (kTraceItems) {
      TraceItem(item);
    } else {
      DrawItem(item);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {

/// Whether `a` draws exactly what `b` drew (`version`: the version of b's texture then).
bool SameDraw(const host::DrawItem& a, const host::DrawItem& b, std::uint64_t version) {
  if (a.kind != b.kind || a.texture != b.texture || a.src != b.src || a.dst != b.dst ||
      a.angle != b.angle || a.center != b.center || a.flipX != b.flipX || a.flipY != b.flipY ||
      a.color != b.color || a.blend != b.blend || a.baseScale != b.baseScale || a.clip != b.clip ||
      (a.clip && a.clipRect != b.clipRect) || a.text != b.text) {
    return false;
  }
  if (a.texture && a.texture->Version() != version) return false;
  if (a.kind == host::DrawItem::Kind::Text) {
    const host::TextStyle &x = a.style, &y = b.style;
    if (x.font != y.font || x.fontStyle != y.fontStyle || x.size != y.size ||
        x.alignment != y.alignment || x.wrapWidth != y.wrapWidth) {
      return false;
    }
  }
  return std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                    [](const host::DrawVertex& u, const host::DrawVertex& v) {
                      return u.position == v.position && u.uv == v.uv && u.color == v.color;
                    });
}

}  // namespace

void SdlRenderer::DrawOnSurface(const host::DrawList& list) {
  if (!keepScreen_) {
    Draw(list, size_);
    return;
  }
  Layers& L = layers_;
  frameStart_ = SDL_GetPerformanceCounter();
  const std::size_t n = list.items.size();
  std::size_t same = 0;
  if (L.valid) {
    const std::size_t m = std::min(n, L.last.items.size());
    while (same < m && SameDraw(list.items[same], L.last.items[same], L.versions[same])) ++same;
  }
  const std::size_t bytes = static_cast<std::size_t>(surface_->h) * surface_->pitch;
  target_ = size_;
  // Everything under the last item that covers the whole screen opaquely (a closed curtain)
  // is hidden: not drawn, only made ready (see Warm).
  const std::size_t cover = CoveringItem(list);
  if (L.valid && same == n && n == L.last.items.size()) {
    // The very frame the surface shows: nothing to draw, only what is hidden to make ready.
    ++unchangedScreens_;
    if (cover > 0 && L.warmPending) {
      ++drawCount_;
      Warm(list, 0, cover);
      L.warmPending = warmPending_ > 0;
    }
    return;
  }
  ++drawCount_;
  SDL_RenderFlush(renderer_);
  // The last items as they were the frame before (never reaching into the first ones).
  std::size_t tail = 0;
  if (L.valid) {
    const std::size_t lastN = L.last.items.size();
    const std::size_t m = std::min(n - same, lastN);
    while (tail < m && SameDraw(list.items[n - 1 - tail], L.last.items[lastN - 1 - tail],
                                L.versions[lastN - 1 - tail])) {
      ++tail;
    }
  }
  std::size_t from = 0;
  const bool baseHolds = L.baseItems > 0 && L.baseItems <= same;
  if (baseHolds) {
    Touch(L.baseUses);
    if (L.baseItems > cover) {
      // The bottom of the frame is as it was: the screen as it stood after it, then the rest.
      std::memcpy(surface_->pixels, L.base.data(), bytes);
      from = L.baseItems;
      ++fromKeptBottom_;
    }
  } else {
    L.baseItems = 0;
    L.baseUses.Clear();
  }
  L.warmPending = false;
  if (cover > from) {
    Warm(list, from, cover);
    L.warmPending = warmPending_ > 0;
    from = cover;
  }
  // The same bottom two frames running, and more of it than the screen kept: the screen is kept
  // after it, to start the next frames from.
  const bool keep =
      same >= kBaseMinItems && same > L.baseItems && same == L.lastSame && same > from;
  if (keep) {
    recording_ = &L.baseUses;
    DrawItems(list, from, same);
    recording_ = nullptr;
    SDL_RenderFlush(renderer_);
    L.base.resize(bytes / 4);
    std::memcpy(L.base.data(), surface_->pixels, bytes);
    L.baseItems = same;
    from = same;
  }
  // The top: kept while its items stay as they were; made once they have been the same for a
  // few frames over something below that changed, and only when drawing them costs clearly more
  // than blending one picture of the screen (measured: the frames before draw them directly).
  L.tailRun = tail >= kTopMinItems && tail == L.lastTail ? L.tailRun + 1 : 0;
  if (L.top && (L.topItems > tail || n - L.topItems < from || n - L.topItems <= cover)) {
    SDL_DestroyTexture(L.top);
    L.top = nullptr;
    L.topItems = 0;
    // Lost within a second of being made: the top changes too often to be worth a picture.
    if (drawCount_ < L.topMadeAt + 60) L.noTopUntil = drawCount_ + 600;
  }
  const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  if (!L.top && L.tailRun >= kTopSteadyFrames && n - tail > from && n - tail > cover &&
      drawCount_ >= L.noTopUntil && L.tailCostMs >= topWorth_ * TopCostMs()) {
    DrawItems(list, from, n - tail);
    from = n - tail;
    MakeTop(list, from);
  }
  if (L.top && n - L.topItems >= from) {
    DrawItems(list, from, n - L.topItems);
    Touch(L.topUses);
    SDL_RenderFlush(renderer_);
    const Uint64 t0 = SDL_GetPerformanceCounter();
    CopyPlan plan;
    if (PlanCopy({0, 0, target_.x, target_.y}, {0, 0, target_.x, target_.y},
                 {0, 0, target_.x, target_.y}, {0, 0, surface_->w, surface_->h},
                 {0, 0, surface_->w, surface_->h}, true, plan)) {
      DrawCopy(L.topPixels, L.topPitch, static_cast<std::uint32_t*>(surface_->pixels),
               static_cast<std::size_t>(surface_->pitch) / 4, plan, 255, 255, 255, 255);
    }
    L.topCostMs = static_cast<double>(SDL_GetPerformanceCounter() - t0) / perMs;
    ++withKeptTop_;
    from = n;
    if (L.tailCostMs < topWorth_ * L.topCostMs) {
      // Blending the picture costs about what drawing the items did: drawn directly again.
      SDL_DestroyTexture(L.top);
      L.top = nullptr;
      L.topItems = 0;
      L.noTopUntil = drawCount_ + 600;
    }
  } else if (tail >= kTopMinItems && n - tail > from) {
    // Drawn directly: how long the last items take, to weigh a picture of them against.
    DrawItems(list, from, n - tail);
    SDL_RenderFlush(renderer_);
    const Uint64 t0 = SDL_GetPerformanceCounter();
    DrawItems(list, n - tail, n);
    SDL_RenderFlush(renderer_);
    L.tailCostMs = static_cast<double>(SDL_GetPerformanceCounter() - t0) / perMs;
    from = n;
  }
  DrawItems(list, from, n);
  L.lastTail = tail;
  L.lastSame = same;
  L.last = list;
  L.versions.clear();
  for (const host::DrawItem& item : list.items) {
    L.versions.push_back(item.texture ? item.texture->Version() : 0);
  }
  L.valid = true;
}

std::size_t SdlRenderer::CoveringItem(const host::DrawList& list) {
  using Kind = host::DrawItem::Kind;
  auto covers = [&](SDL_Rect r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= target_.x && r.y + r.h >= target_.y;
  };
  for (std::size_t i = list.items.size(); i-- > 1;) {
    const host::DrawItem& item = list.items[i];
    if (item.kind == Kind::Clear) return i;
    if (item.clip || item.color.a <= 0.0f) continue;
    if (item.kind == Kind::Rect && (item.blend == host::BlendMode::None || item.color.a >= 1.0f) &&
        covers(ToRect(item.dst))) {
      return i;
    }
    // An opaque copy (no blending: every pixel it covers is written) of the whole screen.
    if (item.kind != Kind::Sprite || item.blend != host::BlendMode::None || item.angle != 0.0f ||
        item.flipX || item.flipY || !item.texture || !covers(ToRect(item.dst))) {
      continue;
    }
    Uploaded* up = Upload(item.texture, item.baseScale);
    if (!up) continue;
    const float scale = static_cast<float>(up->size.x) / static_cast<float>(item.texture->Width());
    const SDL_Rect src = ToRect(item.src * scale);
    SDL_Rect dst = ToRect(item.dst);
    SnapToPrescaled(dst, src, target_);
    if (src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= up->size.x &&
        src.y + src.h <= up->size.y && covers(dst)) {
      return i;
    }
  }
  return 0;
}

bool SdlRenderer::Late() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 >
         makeBudgetMs_ * static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlRenderer::Warm(const host::DrawList& list, std::size_t from, std::size_t to) {
  // Hidden items are uploaded, and the pictures of those drawn the same as the frame before
  // are made while there is time, so that the frame that shows them copies them.
  warming_ = true;
  warmPending_ = 0;
  DrawItems(list, from, to);
  warming_ = false;
}

void SdlRenderer::Touch(const Touches& uses) {
  for (const auto& key : uses.uploads) {
    auto it = textures_.find(key);
    if (it != textures_.end()) it->second.lastUse = drawCount_;
  }
  for (std::uint64_t key : uses.kept) {
    auto it = kept_.find(key);
    if (it != kept_.end()) it->second.lastUse = drawCount_;
    auto seen = lastSeen_.find(key);
    if (seen != lastSeen_.end()) seen->second = drawCount_;
  }
  for (const TextKey& key : uses.texts) {
    auto it = texts_.find(key);
    if (it != texts_.end()) it->second.lastUse = drawCount_;
  }
}

namespace {

// A picture drawn blending onto a clear canvas holds each colour multiplied by its coverage:
// divided back, it blends as what was drawn.
void Uncover(Uint32* pixels, std::size_t count) {
  for (Uint32& p : std::span(pixels, count)) {
    const Uint32 a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto undo = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
    p = (a << 24) | (undo((p >> 16) & 255) << 16) | (undo((p >> 8) & 255) << 8) | undo(p & 255);
  }
}

}  // namespace

double SdlRenderer::TopCostMs() const {
  // Until measured: about half a nanosecond a pixel (this machine's blend of a full screen).
  return layers_.topCostMs > 0.0 ? layers_.topCostMs
                                 : static_cast<double>(target_.x) * target_.y * 0.5e-6;
}

bool SdlRenderer::MakeTop(const host::DrawList& list, std::size_t first) {
  Layers& L = layers_;
  SDL_Texture* canvas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, target_.x, target_.y);
  if (!canvas) return false;
  std::vector<Uint32> pixels;
  bool drawn = false;
  try {
    pixels.resize(static_cast<std::size_t>(target_.x) * target_.y);
    drawn = SDL_SetRenderTarget(renderer_, canvas) == 0;
  } catch (const std::bad_alloc&) {
    drawn = false;
  }
  if (drawn) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    L.topUses.Clear();
    recording_ = &L.topUses;
    DrawItems(list, first, list.items.size());
    recording_ = nullptr;
    drawn = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                 target_.x * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(canvas);
  if (!drawn) return false;
  Uncover(pixels.data(), pixels.size());
  SDL_Texture* top = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, target_.x, target_.y);
  void* into = nullptr;
  int pitch = 0;
  if (!top || SDL_LockTexture(top, nullptr, &into, &pitch) != 0) {
    if (top) SDL_DestroyTexture(top);
    return false;
  }
  for (int y = 0; y < target_.y; ++y) {
    std::memcpy(static_cast<Uint8*>(into) + static_cast<std::ptrdiff_t>(y) * pitch,
                pixels.data() + static_cast<std::size_t>(y) * target_.x,
                static_cast<std::size_t>(target_.x) * 4);
  }
  SDL_UnlockTexture(top);
  L.top = top;
  L.topPixels = static_cast<const std::uint32_t*>(into);
  L.topPitch = static_cast<std::size_t>(pitch) / 4;
  L.topItems = list.items.size() - first;
  L.topMadeAt = drawCount_;
  return true;
}

void SdlRenderer::DrawItem(const host::DrawItem& item) {
  using Kind = host::DrawItem::Kind;
  if (item.color.a <= 0.0f) return;
  switch (item.kind) {
    case Kind::Clear:
      return;
    case Kind::Rect: {
      if (warming_) return;
      if (item.blend != host::BlendMode::None && BlendRectOnSurface(item)) return;
      SDL_SetRenderDrawBlendMode(renderer_, item.blend == host::BlendMode::None
                                                ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g),
                             ToByte(item.color.b), ToByte(item.color.a));
      SDL_Rect r = ToRect(item.dst);
      SDL_RenderFillRect(renderer_, &r);
      return;
    }
    case Kind::Text:
      if (warming_) {
        LayOut(item.style, item.text);
        return;
      }
      DrawText(item);
      return;
    case Kind::Sprite: {
      if (warming_ && Late()) {
        ++warmPending_;  // hidden: uploaded in a later frame, or when it shows
        return;
      }
      Uploaded* up = Upload(item.texture, item.baseScale);
      if (!up) return;
      SDL_Texture* tex = up->texture;
      SDL_SetTextureBlendMode(
          tex, item.blend == host::BlendMode::None ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(tex, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b));
      SDL_SetTextureAlphaMod(tex, ToByte(item.color.a));
      const float s = static_cast<float>(up->size.x) / static_cast<float>(item.texture->Width());
      SDL_Rect src = ToRect(item.src * s);
      SDL_Rect dst = ToRect(item.dst);
      if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
      SnapToPrescaled(dst, src, target_);
      const int flip =
          (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
      if (item.angle == 0.0f && flip == 0) {
        if (warming_) return;
        if (!BlendOnSurface(*up, src, dst, item.color, item.blend == host::BlendMode::None)) {
          SDL_RenderCopy(renderer_, tex, &src, &dst);
        }
        return;
      }
      const SDL_Point center{static_cast<int>(std::lround(item.center.x)),
                             static_cast<int>(std::lround(item.center.y))};
      auto turned = [&](glm::ivec2 offset) {
        const SDL_Rect at{dst.x + offset.x, dst.y + offset.y, dst.w, dst.h};
        SDL_RenderCopyEx(renderer_, tex, &src, &at, item.angle, &center,
                         static_cast<SDL_RendererFlip>(flip));
      };
      if (item.blend != host::BlendMode::None) {
        // The box turned about its centre point: its bounds a pixel wider each side, on the
        // target only (a picture larger than the screen keeps only what shows).
        const float turn = glm::radians(item.angle), c = std::cos(turn), sn = std::sin(turn);
        const glm::vec2 pivot{dst.x + center.x, dst.y + center.y};
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec2 corner :
             {glm::vec2(dst.x, dst.y), glm::vec2(dst.x + dst.w, dst.y),
              glm::vec2(dst.x, dst.y + dst.h), glm::vec2(dst.x + dst.w, dst.y + dst.h)}) {
          const glm::vec2 d = corner - pivot;
          const glm::vec2 p = pivot + glm::vec2(d.x * c - d.y * sn, d.x * sn + d.y * c);
          lo = glm::min(lo, p);
          hi = glm::max(hi, p);
        }
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(lo)) - 1, glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(hi)) + 2, target_);
        KeyHash key;
        key.Add(item.kind)
            .Add(item.texture->Id())
            .Add(tex)
            .Add(item.texture->Version())
            .Add(src)
            .Add(dst)
            .Add(item.angle)
            .Add(center)
            .Add(flip)
            .Add(item.color);
        auto ours = [&](const Canvas& canvas, glm::ivec2 offset) {
          const SDL_Rect at{dst.x + offset.x, dst.y + offset.y, dst.w, dst.h};
          return TurnOnSurface(*up, src, at, item.angle, center, flip, item.color, &canvas);
        };
        if (DrawKept(key.value, {from.x, from.y, to.x - from.x, to.y - from.y}, turned, ours)) {
          return;
        }
      }
      if (warming_) return;
      if (item.blend == host::BlendMode::None ||
          !TurnOnSurface(*up, src, dst, item.angle, center, flip, item.color)) {
        turned({0, 0});
      }
      return;
    }
    case Kind::Triangles: {
      if (item.vertices.empty()) return;
      if (warming_ && Late()) {
        ++warmPending_;
        return;
      }
      Uploaded* up = item.texture ? Upload(item.texture, item.baseScale) : nullptr;
      SDL_Texture* tex = up ? up->texture : nullptr;
      if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
      }
      const glm::vec2 texSize =
          item.texture ? glm::vec2(item.texture->Width(), item.texture->Height()) : glm::vec2(1.0f);
      // A couple of pixels beyond the target, so that no cut edge shows at the screen's border.
      const glm::vec2 lo(-2.0f), hi = glm::vec2(target_) + 2.0f;
      std::vector<SDL_Vertex> vs;
      vs.reserve(item.vertices.size());
      for (std::size_t i = 0; i + 3 <= item.vertices.size(); i += 3) {
        Corner t[3];
        for (int k = 0; k < 3; ++k) {
          const host::DrawVertex& v = item.vertices[i + static_cast<std::size_t>(k)];
          t[k] = {v.position, v.uv / texSize, v.color * item.color};
        }
        AppendClipped(t, lo, hi, vs);
      }
      if (vs.empty()) return;
      // One colour over the whole mesh (a tinted picture): it may be drawn from a kept picture.
      const SDL_Color colour = vs.front().color;
      const bool oneColour = std::all_of(vs.begin(), vs.end(), [&](const SDL_Vertex& v) {
        return v.color.r == colour.r && v.color.g == colour.g && v.color.b == colour.b &&
               v.color.a == colour.a;
      });
      if (tex && oneColour) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        KeyHash key;
        key.Add(item.kind)
            .Add(item.texture->Id())
            .Add(tex)
            .Add(item.texture->Version())
            .Add(colour);
        for (const SDL_Vertex& v : vs) {
          lo = glm::min(lo, glm::vec2(v.position.x, v.position.y));
          hi = glm::max(hi, glm::vec2(v.position.x, v.position.y));
          key.Add(v.position).Add(v.tex_coord);
        }
        // On the target only, from a corner at or right of and below its origin: moving the
        // corners by a whole number no larger than any of them is exact in floats, so the
        // picture covers exactly the pixels the mesh covers on the target.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(lo)), glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(hi)) + 1, target_);
        const glm::ivec4 bounds{from.x, from.y, to.x - from.x, to.y - from.y};
        auto moved = [&](glm::ivec2 offset) {
          std::vector<SDL_Vertex> plain = vs;
          for (SDL_Vertex& v : plain) {
            v.position.x += static_cast<float>(offset.x);
            v.position.y += static_cast<float>(offset.y);
          }
          return plain;
        };
        auto bySdl = [&](glm::ivec2 offset) {
          const std::vector<SDL_Vertex> plain = moved(offset);
          SDL_RenderGeometry(renderer_, tex, plain.data(), static_cast<int>(plain.size()), nullptr,
                             0);
        };
        auto ours = [&](const Canvas& canvas, glm::ivec2 offset) {
          return MeshOnSurface(up, moved(offset), &canvas);
        };
        if (DrawKept(key.value, bounds, bySdl, ours)) return;
      }
      if (warming_) return;
      if (!MeshOnSurface(up, vs)) {
        SDL_RenderGeometry(renderer_, tex, vs.data(), static_cast<int>(vs.size()), nullptr, 0);
      }
      return;
    }
  }
}

namespace {

/// The renderer's clip rectangle, or `screen` where it clips nothing.
BlendRect ClipOr(SDL_Renderer* renderer, BlendRect screen) {
  if (!SDL_RenderIsClipEnabled(renderer)) return screen;
  SDL_Rect c{};
  SDL_RenderGetClipRect(renderer, &c);
  return {c.x, c.y, c.w, c.h};
}

}  // namespace

bool SdlRenderer::BlendOnSurface(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst,
                                 glm::vec4 color, bool opaque) {
  if (!surface_ || !up.pixels || SDL_GetRenderTarget(renderer_) ||
      surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  const BlendRect screen{0, 0, surface_->w, surface_->h};
  const BlendRect clip = ClipOr(renderer_, screen);
  const Uint8 r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
  // SDL's modulating copy without a blend, and its filtered stretch, are left to it.
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (opaque && (!plain || SDL_GetTextureScaleMode(up.texture, &scale) != 0 ||
                 scale != SDL_ScaleModeNearest)) {
    return false;
  }
  CopyPlan plan;
  if (!PlanCopy({src.x, src.y, src.w, src.h}, {dst.x, dst.y, dst.w, dst.h},
                {0, 0, up.size.x, up.size.y}, screen, clip, plain, plan)) {
    return false;  // nothing shows, or a source reaching past the picture: left to SDL
  }
  plan.opaque = opaque;
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn first
  DrawCopy(up.pixels, up.pitch, static_cast<std::uint32_t*>(surface_->pixels),
           static_cast<std::size_t>(surface_->pitch) / 4, plan, r, g, b, a);
  return true;
}

bool SdlRenderer::TurnOnSurface(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst,
                                float angle, const SDL_Point& center, int flip, glm::vec4 color,
                                const Canvas* onto) {
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (!up.pixels || SDL_GetTextureScaleMode(up.texture, &scale) != 0 ||
      scale != SDL_ScaleModeNearest) {
    return false;
  }
  if (!onto && (!surface_ || SDL_GetRenderTarget(renderer_) ||
                surface_->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    return false;
  }
  const BlendRect screen = onto ? BlendRect{0, 0, onto->size.x, onto->size.y}
                                : BlendRect{0, 0, surface_->w, surface_->h};
  const BlendRect clip = onto ? screen : ClipOr(renderer_, screen);
  TurnedCopy copy;
  copy.src = {src.x, src.y, src.w, src.h};
  copy.dst = {dst.x, dst.y, dst.w, dst.h};
  copy.angle = angle;  // as SDL_RenderCopyEx takes it: the float widened
  copy.centerX = static_cast<float>(center.x);
  copy.centerY = static_cast<float>(center.y);
  copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
  copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  const BlendRect picture{0, 0, up.size.x, up.size.y};
  if (onto) {
    return DrawTurnedCopy(up.pixels, up.pitch, picture, copy, onto->pixels,
                          static_cast<std::size_t>(onto->size.x), screen, clip, ToByte(color.r),
                          ToByte(color.g), ToByte(color.b), ToByte(color.a));
  }
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn first
  return DrawTurnedCopy(up.pixels, up.pitch, picture, copy,
                        static_cast<std::uint32_t*>(surface_->pixels),
                        static_cast<std::size_t>(surface_->pitch) / 4, screen, clip,
                        ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

bool SdlRenderer::MeshOnSurface(const Uploaded* up, const std::vector<SDL_Vertex>& corners,
                                const Canvas* onto) {
  if (up && !up->pixels) return false;
  if (!onto && (!surface_ || SDL_GetRenderTarget(renderer_) ||
                surface_->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    return false;
  }
  // Untextured triangles blend as the draw colour does at the moment.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  if (!up && blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) return false;
  std::vector<MeshCorner> mesh;
  mesh.reserve(corners.size());
  for (const SDL_Vertex& v : corners) {
    mesh.push_back({v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a,
                    v.tex_coord.x, v.tex_coord.y});
  }
  MeshPicture picture;
  if (up) {
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    picture = {up->pixels, up->pitch, up->size.x, up->size.y,
               SDL_GetTextureScaleMode(up->texture, &scale) == 0 && scale == SDL_ScaleModeNearest};
  }
  if (onto) {
    const BlendRect canvas{0, 0, onto->size.x, onto->size.y};
    return DrawMesh(mesh.data(), mesh.size(), up ? &picture : nullptr, blend == SDL_BLENDMODE_BLEND,
                    onto->pixels, static_cast<std::size_t>(onto->size.x), canvas, canvas);
  }
  const BlendRect screen{0, 0, surface_->w, surface_->h};
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn first
  return DrawMesh(mesh.data(), mesh.size(), up ? &picture : nullptr, blend == SDL_BLENDMODE_BLEND,
                  static_cast<std::uint32_t*>(surface_->pixels),
                  static_cast<std::size_t>(surface_->pitch) / 4, screen, ClipOr(renderer_, screen));
}

bool SdlRenderer::BlendRectOnSurface(const host::DrawItem& item) {
  if (!surface_ || SDL_GetRenderTarget(renderer_) ||
      surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  SDL_Rect r = ToRect(item.dst);
  const SDL_Rect all{0, 0, surface_->w, surface_->h};
  if (!SDL_IntersectRect(&r, &all, &r)) return true;
  if (item.clip) {
    const SDL_Rect clip{item.clipRect.x, item.clipRect.y, item.clipRect.z, item.clipRect.w};
    if (!SDL_IntersectRect(&r, &clip, &r)) return true;
  }
  // What SDL's own blended fill does, in the same integer steps (the colour premultiplied and
  // the target scaled by 255 - alpha, each divided by 255 and truncated), so the screen is the
  // same to the bit; written so that the compiler blends several pixels at once. Drawn commands
  // SDL still holds go first.
  SDL_RenderFlush(renderer_);
  const Uint32 a = ToByte(item.color.a), keep = 255 - a;
  const Uint32 cr = ToByte(item.color.r) * a / 255, cg = ToByte(item.color.g) * a / 255,
               cb = ToByte(item.color.b) * a / 255;
  auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };  // exact for x <= 255 * 255
#if defined(__SSE2__)
  // Four pixels at a time, each channel a 16-bit lane: (x + 1 + (x >> 8)) >> 8 stays in 16 bits.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i keepv = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i add =
      _mm_set_epi16(static_cast<short>(a), static_cast<short>(cr), static_cast<short>(cg),
                    static_cast<short>(cb), static_cast<short>(a), static_cast<short>(cr),
                    static_cast<short>(cg), static_cast<short>(cb));
  auto blend8 = [&](__m128i v) {
    const __m128i m = _mm_mullo_epi16(v, keepv);
    const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    return _mm_add_epi16(q, add);
  };
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface_->pitch) +
                  r.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= r.w; x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = blend8(_mm_unpacklo_epi8(px, zero)),
                    hi = blend8(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < r.w; ++x) {
      const Uint32 d = row[x];
      const Uint32 da = div255((d >> 24) * keep) + a;
      const Uint32 dr = div255(((d >> 16) & 255) * keep) + cr;
      const Uint32 dg = div255(((d >> 8) & 255) * keep) + cg;
      const Uint32 db = div255((d & 255) * keep) + cb;
      row[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
  }
  return true;
}

SdlRenderer::Uploaded* SdlRenderer::Upload(const std::shared_ptr<const host::Texture>& texture,
                                           float scale) {
  if (!texture) return nullptr;
  const int scaleKey = host::ScaleKey(scale);
  auto key = std::make_pair(texture->Id(), scaleKey);
  auto it = textures_.find(key);
  if (recording_) recording_->uploads.push_back(key);
  if (it != textures_.end() && it->second.version == texture->Version() &&
      !it->second.source.expired()) {
    it->second.lastUse = drawCount_;
    return &it->second;
  }
  const float scaleOf = static_cast<float>(scaleKey) / 1000.0f;
  // A copy resampled ahead for this scale (off the main thread) is only converted here.
  const std::shared_ptr<const host::Texture> ahead = texture->ScaledCopy(scaleOf);
  const host::Texture& from = ahead ? *ahead : *texture;
  const float by = ahead ? 1.0f : scaleOf;
  const glm::ivec2 size =
      ahead ? glm::ivec2(ahead->Width(), ahead->Height()) : texture->ScaledSize(scaleOf);
  if (it != textures_.end()) {
    uploadedBytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  // A software renderer's streaming texture is its surface: converted straight into it, with no
  // buffer between. A GPU renderer gets the converted words through an update.
  SDL_Texture* tex = SDL_CreateTexture(
      renderer_, SDL_PIXELFORMAT_ARGB8888,
      keepPictures_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (!tex) {
    // Most often no memory for a picture this large; the frame goes on without it.
    host::LogError("Texture upload failed: no texture for a " + std::to_string(size.x) + " x " +
                   std::to_string(size.y) + " picture (" + SDL_GetError() + ")");
    return nullptr;
  }
  void* into = nullptr;
  int pitch = 0;
  const Uint32* words = nullptr;
  if (keepPictures_ && SDL_LockTexture(tex, nullptr, &into, &pitch) == 0) {
    ConvertScaled(from, by, static_cast<Uint32*>(into), static_cast<std::size_t>(pitch) / 4);
    SDL_UnlockTexture(tex);
    // A software texture is a surface of its own: its words stay where they are.
    words = static_cast<const Uint32*>(into);
  } else {
    std::vector<Uint32> pixels;
    try {
      pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    } catch (const std::bad_alloc&) {
      // A picture too large for the memory left is not drawn; the frame goes on without it.
      host::LogError("Texture upload failed: no memory for a copy of a " + std::to_string(size.x) +
                     " x " + std::to_string(size.y) + " picture");
      SDL_DestroyTexture(tex);
      return nullptr;
    }
    ConvertScaled(from, by, pixels.data(), static_cast<std::size_t>(size.x));
    SDL_UpdateTexture(tex, nullptr, pixels.data(), size.x * 4);
  }
  Uploaded& up = textures_[key];
  const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4;
  up = {texture, texture->Version(), tex,   size,
        bytes,   drawCount_,         words, static_cast<std::size_t>(pitch) / 4};
  uploadedBytes_ += bytes;
  return &up;
}

bool SdlRenderer::DrawKept(
    std::uint64_t key, glm::ivec4 box, const std::function<void(glm::ivec2 offset)>& draw,
    const std::function<bool(const Canvas& canvas, glm::ivec2 offset)>& ours) {
  const SDL_Rect bounds{box.x, box.y, box.z, box.w};
  if (!keepPictures_ || bounds.w <= 0 || bounds.h <= 0 || bounds.w * bounds.h < kKeptMinArea) {
    return false;
  }
  if (recording_) recording_->kept.push_back(key);
  auto it = kept_.find(key);
  if (it == kept_.end()) {
    std::uint64_t& seen = lastSeen_[key];
    const bool again = seen != 0 && seen + 1 == drawCount_;
    seen = drawCount_;
    // Hidden, a picture is made at once (nothing else would draw it); shown, once it has been
    // drawn the same twice. Either only while the frame has made pictures for less than
    // the budget (SetMakeBudget); the rest is drawn directly and made in a later frame.
    const bool late = Late();
    if (warming_ && late) ++warmPending_;
    if ((!warming_ && !again) || late) return false;
    // Drawn, blending as on the target, onto a clear canvas: that holds the colour multiplied by
    // the coverage, which is divided out again so that the picture blends like the item itself
    // (edges where two triangles meet blend twice, as they do when drawn directly). By our own
    // loops where they draw it (SoftwareBlend.h: the same pixels as SDL's into a target texture),
    // by SDL otherwise.
    // Streaming, so that the software renderer's own words can be blended from directly (a
    // software texture's words stay where they are after the lock); our loops draw into them.
    const std::size_t count = static_cast<std::size_t>(bounds.w) * bounds.h;
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, bounds.w, bounds.h);
    if (!picture) return false;
    const std::uint32_t* words = nullptr;
    void* into = nullptr;
    int pitch = 0;
    if (ours && SDL_LockTexture(picture, nullptr, &into, &pitch) == 0) {
      if (pitch == bounds.w * 4) {
        auto* mine = static_cast<std::uint32_t*>(into);
        std::fill_n(mine, count, 0u);
        if (ours(Canvas{mine, {bounds.w, bounds.h}}, {-bounds.x, -bounds.y})) {
          Uncover(mine, count);
          words = mine;
        }
      }
      SDL_UnlockTexture(picture);
    }
    if (!words) {
      std::vector<Uint32> pixels(count, 0u);
      SDL_Texture* canvas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
      if (!canvas) {
        SDL_DestroyTexture(picture);
        return false;
      }
      SDL_Texture* target = SDL_GetRenderTarget(renderer_);
      SDL_Rect viewport{}, clip{};
      SDL_RenderGetViewport(renderer_, &viewport);
      SDL_RenderGetClipRect(renderer_, &clip);
      const bool clipped = SDL_RenderIsClipEnabled(renderer_);
      bool drawn = SDL_SetRenderTarget(renderer_, canvas) == 0;
      if (drawn) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        draw({-bounds.x, -bounds.y});
        drawn = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                     bounds.w * 4) == 0;
      }
      // Back to the target, with its viewport and clip as they were.
      SDL_SetRenderTarget(renderer_, target);
      SDL_RenderSetViewport(renderer_, &viewport);
      SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
      SDL_DestroyTexture(canvas);
      if (!drawn) {
        SDL_DestroyTexture(picture);
        return false;
      }
      Uncover(pixels.data(), count);
      if (SDL_LockTexture(picture, nullptr, &into, &pitch) == 0) {
        for (int y = 0; y < bounds.h; ++y) {
          std::memcpy(static_cast<char*>(into) + static_cast<std::size_t>(y) * pitch,
                      pixels.data() + static_cast<std::size_t>(y) * bounds.w,
                      static_cast<std::size_t>(bounds.w) * 4);
        }
        if (pitch == bounds.w * 4) words = static_cast<const std::uint32_t*>(into);
        SDL_UnlockTexture(picture);
      } else {
        SDL_UpdateTexture(picture, nullptr, pixels.data(), bounds.w * 4);
      }
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    it = kept_.emplace(key, Kept{picture, box, 0, words}).first;
  }
  Kept& kept = it->second;
  kept.lastUse = drawCount_;
  if (warming_) return true;
  const SDL_Rect where{kept.where.x, kept.where.y, kept.where.z, kept.where.w};
  // A plain copy of the picture: our blend, to the bit as SDL's (SoftwareBlend.h).
  if (kept.pixels) {
    Uploaded up;
    up.texture = kept.texture;
    up.size = {where.w, where.h};
    up.pixels = kept.pixels;
    up.pitch = static_cast<std::size_t>(where.w);
    if (BlendOnSurface(up, {0, 0, where.w, where.h}, where, glm::vec4(1.0f))) return true;
  }
  SDL_RenderCopy(renderer_, kept.texture, nullptr, &where);
  return true;
}

void SdlRenderer::Prune() {
  // Kept pictures not drawn in the last two draws are dropped, but for the most recently drawn
  // of them, up to kKeptIdleBytes and kKeptIdleDraws: an item that is left out for a moment (a
  // light beam while the screen under it is copied) finds its picture again instead of making it
  // anew in the frame it comes back (5-9 ms for a beam). Sightings of items not drawn in the
  // last two draws are forgotten.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;  // last use, key
  for (const auto& [key, picture] : kept_) {
    if (drawCount_ - picture.lastUse > 2) idle.emplace_back(picture.lastUse, key);
  }
  std::sort(idle.begin(), idle.end(), std::greater<>());
  std::size_t idleBytes = 0;
  for (const auto& [lastUse, key] : idle) {
    auto it = kept_.find(key);
    const std::size_t bytes = static_cast<std::size_t>(it->second.where.z) * it->second.where.w * 4;
    if (drawCount_ - lastUse <= kKeptIdleDraws && idleBytes + bytes <= kKeptIdleBytes) {
      idleBytes += bytes;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    kept_.erase(it);
  }
  std::erase_if(lastSeen_, [&](const auto& entry) { return drawCount_ - entry.second > 2; });
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      uploadedBytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  // Over the budget: the uploads drawn least recently go (never one this draw used), to be
  // uploaded again if they are drawn again.
  while (uploadedBytes_ > uploadBudget_) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if (it->second.lastUse < drawCount_ &&
          (oldest == textures_.end() || it->second.lastUse < oldest->second.lastUse)) {
        oldest = it;
      }
    }
    if (oldest == textures_.end()) break;
    uploadedBytes_ -= oldest->second.bytes;
    SDL_DestroyTexture(oldest->second.texture);
    textures_.erase(oldest);
  }
  // The pictures of texts not drawn in the last two draws are dropped (each is at most a target's
  // size, so what is kept is bounded by what was drawn), their layouts after a second or so (a
  // text typed into grows a new one every frame).
  for (auto it = texts_.begin(); it != texts_.end();) {
    TextEntry& entry = it->second;
    if (entry.texture && drawCount_ - entry.lastUse > 2) {
      SDL_DestroyTexture(entry.texture);
      entry.texture = nullptr;
    }
    if (drawCount_ - entry.lastUse > 60) {
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// [SECTION] Text

std::string SdlRenderer::FontFile(const std::string& family, host::FontStyle style) {
  // The answer is remembered per family and style, also when it is empty, so the disk is searched
  // and a missing font is logged once.
  const std::string key = family + (style == host::FontStyle::Bold ? "-Bold" : "-Regular");
  auto found = fontFiles_.find(key);
  if (found != fontFiles_.end()) return found->second;
  namespace fs = std::filesystem;
  const std::string suffix = style == host::FontStyle::Bold ? "-Bold.ttf" : "-Regular.ttf";
  // In order of preference. The first two are the family asked for; the rest are general fallbacks
  // that ignore family and style.
  std::vector<fs::path> candidates = {
      fs::path(MOCHI_FONT_DIR) / (family + suffix),
      fs::path("/usr/share/fonts/truetype/quicksand") / (family + suffix),
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/freefont/FreeSans.ttf"};
  std::string file;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // With an error code exists() does not throw, and a path that cannot be checked counts as
    // absent.
    std::error_code ec;
    if (!fs::exists(candidates[i], ec)) continue;
    file = candidates[i].string();
    // Index 2 is where the fallbacks begin, so this number has to follow any change to the head of
    // the list.
    if (i >= 2) host::LogError("Font " + key + " not found; drawing text with " + file);
    break;
  }
  if (file.empty()) host::LogError("Font " + key + " not found and no fallback font: no text");
  fontFiles_[key] = file;
  return file;
}

// Opens a font once per file and size; families that fall back to the same file share it. The
// result belongs to fonts_ and is closed by the destructor.
TTF_Font* SdlRenderer::Font(const host::TextStyle& style) {
  if (!ttfReady_) return nullptr;
  const std::string file = FontFile(style.font, style.fontStyle);
  if (file.empty()) return nullptr;
  const int size = std::clamp(style.size, 1, 1000);
  auto key = std::make_pair(file, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) host::LogError("Font " + file + " could not be opened: " + TTF_GetError());
  // A failed open is stored as null, so it is neither retried nor logged again.
  fonts_[key] = font;
  return font;
}

SdlRenderer::TextEntry* SdlRenderer::LayOut(const host::TextStyle& style, const std::string& text) {
  if (text.empty()) return nullptr;
  TTF_Font* font = Font(style);
  if (!font) return nullptr;
  const int align = static_cast<int>(style.alignment) % 3;  // left, centre, right
  const int wrap = std::max(0, static_cast<int>(std::lround(style.wrapWidth)));
  TextKey key{FontFile(style.font, style.fontStyle), style.size, wrap, text, align};
  if (recording_) recording_->texts.push_back(key);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry entry;
    entry.layout =
        LayOutText(font, std::clamp(style.size, 1, 1000), text, wrap, align, ScreenSize());
    it = texts_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUse = drawCount_;
  return it->second.layout.size.x > 0 ? &it->second : nullptr;
}

std::size_t SdlRenderer::TextPixels() const {
  std::size_t pixels = 0;
  for (const auto& [key, entry] : texts_) {
    if (entry.texture) pixels += static_cast<std::size_t>(entry.piece.z) * entry.piece.w;
  }
  return pixels;
}

glm::vec2 SdlRenderer::MeasureText(const host::TextStyle& style, const std::string& text) {
  if (text.empty()) return {0.0f, 0.0f};
  if (TextEntry* entry = LayOut(style, text)) return glm::vec2(entry->layout.size);
  // No font: a rough size so layouts still place things.
  return {0.5f * style.size * static_cast<float>(text.size()), static_cast<float>(style.size)};
}

void SdlRenderer::DrawText(const host::DrawItem& item) {
  TextEntry* entry = LayOut(item.style, item.text);
  if (!entry) return;
  const glm::ivec2 size = entry->layout.size;
  const int col = static_cast<int>(item.style.alignment) % 3;
  const int row = static_cast<int>(item.style.alignment) / 3;
  const int x = static_cast<int>(std::lround(item.dst.x + (item.dst.z - size.x) * 0.5f * col));
  const int y = static_cast<int>(std::lround(item.dst.y + (item.dst.w - size.y) * 0.5f * row));
  // What shows of the block: the target and the clip, in the block's pixels. A turned text
  // shows from its first corner, as much as the target holds.
  glm::ivec4 view{0, 0, std::min(size.x, target_.x), std::min(size.y, target_.y)};
  if (item.angle == 0.0f) {
    glm::ivec4 on{0, 0, target_.x, target_.y};  // x0, y0, x1, y1 on the target
    if (item.clip) {
      on = {std::max(on.x, item.clipRect.x), std::max(on.y, item.clipRect.y),
            std::min(on.z, item.clipRect.x + item.clipRect.z),
            std::min(on.w, item.clipRect.y + item.clipRect.w)};
    }
    view = {std::max(0, on.x - x), std::max(0, on.y - y), std::min(size.x, on.z - x),
            std::min(size.y, on.w - y)};
  }
  if (view.z <= view.x || view.w <= view.y) return;
  const glm::ivec4& piece = entry->piece;
  const std::uint32_t rgb = (std::uint32_t{ToByte(item.color.r)} << 16) |
                            (std::uint32_t{ToByte(item.color.g)} << 8) | ToByte(item.color.b);
  const bool inside = entry->texture && entry->rgb == rgb && view.x >= piece.x &&
                      view.y >= piece.y && view.z <= piece.x + piece.z &&
                      view.w <= piece.y + piece.w;
  if (!inside) {
    // A new piece: the view and, as far as the target's size allows, a margin around it, so a
    // text scrolling by is made again only once it has moved that far.
    const int mx = item.angle == 0.0f ? (target_.x - (view.z - view.x)) / 2 : 0;
    const int my = item.angle == 0.0f ? (target_.y - (view.w - view.y)) / 2 : 0;
    TextPiece made = RenderTextPiece(Font(item.style), entry->layout,
                                     {view.x - mx, view.y - my, view.z + mx, view.w + my}, rgb);
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    entry->texture = nullptr;
    if (!made.surface) return;
    entry->texture = SDL_CreateTextureFromSurface(renderer_, made.surface);
    SDL_FreeSurface(made.surface);
    if (!entry->texture) {
      host::LogError(std::string("Text picture could not be made: ") + SDL_GetError());
      return;
    }
    entry->piece = made.rect;
    entry->rgb = rgb;
  }
  SDL_Texture* texture = entry->texture;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, ToByte(item.color.a));
  SDL_Rect dst{x + piece.x, y + piece.y, piece.z, piece.w};
  if (item.angle != 0.0f) {
    SDL_Point center{static_cast<int>(item.center.x - (dst.x - item.dst.x)),
                     static_cast<int>(item.center.y - (dst.y - item.dst.y))};
    SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, item.angle, &center, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  }
}

}  // namespace platform::render
