/*
 * Keeps the window's last picture and, while the `keep` callback returns true, redraws only the
 * rectangles in which the new draw list differs from the one shown. ChangedBands compares the two
 * lists item by item and turns each difference into pixel boxes through ItemReach; DrawKept hands
 * those boxes to the renderer and remembers the list for next time. The picture lives in the back
 * buffer where GLX can copy rectangles to the window, else in a target texture. DrawScreen has to
 * run before Present, and the renderer's DrawnFrames count ties the two together: a frame drawn
 * any other way makes the kept picture invalid.
 */
#include "platform/desktop/KeptWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/image/Texture.h"
#include "platform/render/PortraitFrame.h"
#include "platform/render/SdlRenderer.h"

namespace platform::desktop {

namespace {

/// Pixels around an item's box that it may still touch (linear filtering, rounding to pixels).
constexpr float kMargin = 2.0f;

/// Whether `a` draws exactly what `b` drew (`version`: b's texture version then).
bool SameItem(const host::DrawItem& a, const host::DrawItem& b, std::uint64_t version) {
  if (a.kind != b.kind || a.texture != b.texture || a.src != b.src || a.dst != b.dst ||
      a.angle != b.angle || a.center != b.center || a.flipX != b.flipX || a.flipY != b.flipY ||
      a.color != b.color || a.blend != b.blend || a.baseScale != b.baseScale || a.clip != b.clip ||
      a.clipRect != b.clipRect || a.text != b.text || a.vertices.size() != b.vertices.size()) {
    return false;
  }
  // The same texture object may hold new pixels. Both items point to it, so asking `b` would give
  // today's version; the number noted when `b` was drawn is needed.
  if (a.texture && a.texture->Version() != version) return false;
  const host::TextStyle &x = a.style, &y = b.style;
  if (x.font != y.font || x.fontStyle != y.fontStyle || x.size != y.size ||
      x.alignment != y.alignment || x.wrapWidth != y.wrapWidth) {
    return false;
  }
  // Indexing both lists is in range because unequal vertex counts have already returned false.
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    const host::DrawVertex &u = a.vertices[i], &v = b.vertices[i];
    if (u.position != v.position || u.uv != v.uv || u.color != v.color) return false;
  }
  return true;
}

glm::ivec4 ToVec(const SDL_Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

SDL_Rect ToRect(const glm::ivec4& r) {
  return {r.x, r.y, r.z, r.w};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect out{};
  SDL_UnionRect(&a, &b, &out);
  return out;
}

}  // namespace

// The pixels an item may touch, as x, y, width, height within a target of `size`; all zeros when
// it touches none. The box is widened by kMargin, then cut to the clip and the target. A Rect at
// (10, 20) of 30 x 40 gives low (8, 18) and high (42, 62), so {8, 18, 34, 44}.
glm::ivec4 ItemReach(const host::DrawItem& item, glm::ivec2 size) {
  const auto reach = [](const SDL_Rect& r) { return ToVec(r); };
  const SDL_Rect whole{0, 0, size.x, size.y};
  glm::vec2 low{0.0f}, high{glm::vec2(size)};
  switch (item.kind) {
    case host::DrawItem::Kind::Clear:
      return reach(whole);
    case host::DrawItem::Kind::Text:
      break;  // the whole target unless clipped (below)
    case host::DrawItem::Kind::Rect:
      low = {item.dst.x, item.dst.y};
      high = low + glm::vec2(item.dst.z, item.dst.w);
      break;
    case host::DrawItem::Kind::Sprite: {
      // The box turned by `angle` about `center` (relative to its top left).
      const glm::vec2 origin{item.dst.x, item.dst.y};
      const glm::vec2 pivot = origin + item.center;
      const float turn = item.angle * (3.14159265f / 180.0f);
      const float c = std::cos(turn), s = std::sin(turn);
      low = glm::vec2(1e9f);
      high = glm::vec2(-1e9f);
      // All four corners are turned, as any of them can become the outermost. A 100 x 20 box at
      // (0, 0) turned 90 degrees about (50, 10) covers x 40 to 60 and y -40 to 60.
      for (const glm::vec2 corner :
           {glm::vec2(0.0f), glm::vec2(item.dst.z, 0.0f), glm::vec2(0.0f, item.dst.w),
            glm::vec2(item.dst.z, item.dst.w)}) {
        const glm::vec2 d = origin + corner - pivot;
        const glm::vec2 p = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      break;
    }
    case host::DrawItem::Kind::Triangles:
      if (item.vertices.empty()) return glm::ivec4(0);
      low = glm::vec2(1e9f);
      high = glm::vec2(-1e9f);
      for (const host::DrawVertex& v : item.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
      }
      break;
  }
  // Infinity or NaN has no meaningful conversion to int, so such an item counts as touching
  // everything.
  if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
      !std::isfinite(high.y)) {
    return reach(whole);
  }
  // An item wholly off the target ends with no positive width or height here, which the
  // intersections below turn into the zero box.
  low = glm::max(glm::floor(low - kMargin), glm::vec2(-1.0f));
  high = glm::min(glm::ceil(high + kMargin), glm::vec2(size) + 1.0f);
  SDL_Rect box{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
               static_cast<int>(high.y - low.y)};
  if (item.clip) {
    const SDL_Rect clip{item.clipRect.x, item.clipRect.y, item.clipRect.z, item.clipRect.w};
    SDL_Rect both{};
    if (!SDL_IntersectRect(&box, &clip, &both)) return glm::ivec4(0);
    box = both;
  }
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&box, &whole, &inside)) return glm::ivec4(0);
  return reach(inside);
}

// Items are paired by index, so lists of different length cannot be matched and the whole target
// is returned. An empty result means nothing changed.
std::vector<glm::ivec4> ChangedBands(const host::DrawList& now, const host::DrawList& shown,
                                     const std::vector<std::uint64_t>& versions, glm::ivec2 size) {
  if (now.items.size() != shown.items.size() || versions.size() != shown.items.size()) {
    return {{0, 0, size.x, size.y}};
  }
  std::vector<SDL_Rect> bands;
  auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
  auto add = [&](SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Merged with any band it overlaps or that its union with adds little to; the merged band
    // may now reach others, so it goes round again.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < bands.size(); ++i) {
        // Merging is allowed up to 1.25 times the summed areas plus 1024 pixels. Two 100 x 100
        // boxes 20 apart join (22000 against 26024); 100 apart they stay separate (30000). Each
        // merge removes a band, so the loop ends.
        const SDL_Rect both = Union(bands[i], r);
        if (SDL_HasIntersection(&bands[i], &r) ||
            area(both) * 4 <= (area(bands[i]) + area(r)) * 5 + 64 * 64) {
          r = both;
          bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(i));
          merged = true;
          break;
        }
      }
    }
    bands.push_back(r);
  };
  for (std::size_t i = 0; i < now.items.size(); ++i) {
    if (SameItem(now.items[i], shown.items[i], versions[i])) continue;
    // Both places are needed: the new one to draw the item, the old one to repaint what it
    // uncovered.
    add(ToRect(ItemReach(now.items[i], size)));
    add(ToRect(ItemReach(shown.items[i], size)));
  }
  // Many scattered changes: one band round them all costs fewer passes.
  constexpr std::size_t kMostBands = 4;
  if (bands.size() > kMostBands) {
    SDL_Rect all = bands[0];
    for (const SDL_Rect& b : bands) all = Union(all, b);
    bands = {all};
  }
  std::vector<glm::ivec4> out;
  for (const SDL_Rect& b : bands) out.push_back(ToVec(b));
  return out;
}

KeptWindow::KeptWindow(SDL_Window* window, SDL_Renderer* renderer,
                       platform::render::SdlRenderer& ui, std::function<bool()> keep)
    : window_(window), renderer_(renderer), ui_(ui), keep_(std::move(keep)) {
  // Rectangles of the back buffer copied to an X window: GLX_MESA_copy_sub_buffer, with SDL's
  // OpenGL renderer on X11 (its drawable is the window itself).
  SDL_RendererInfo info{};
  SDL_SysWMinfo wm;
  // SDL reads this version to know the struct's layout, so it must be set before
  // SDL_GetWindowWMInfo.
  SDL_VERSION(&wm.version);
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name ||
      std::string(info.name) != "opengl" || !SDL_GetWindowWMInfo(window_, &wm) ||
      wm.subsystem != SDL_SYSWM_X11) {
    return;
  }
  using QueryExtensions = const char* (*)(Display * display, int screen);
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  Display* display = wm.info.x11.display;
  const char* extensions = query && display ? query(display, DefaultScreen(display)) : nullptr;
  // A non-null function pointer alone does not prove support, so the extension list must name it
  // too. The members are set only after every check has passed.
  if (!copy || !extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
  copySubBuffer_ = copy;
  display_ = display;
  drawable_ = wm.info.x11.window;
}

// Has to run while the renderer still exists, since destroying an SDL renderer frees its textures;
// DesktopPlatform resets this object first.
KeptWindow::~KeptWindow() {
  if (picture_) SDL_DestroyTexture(picture_);
}

glm::ivec2 KeptWindow::ScreenSize() const {
  return ui_.ScreenSize();
}

std::shared_ptr<host::Texture> KeptWindow::DrawOffscreen(const host::DrawList& list,
                                                         glm::ivec2 size,
                                                         host::PixelFormat format) {
  return ui_.DrawOffscreen(list, size, format);
}

std::shared_ptr<host::Texture> KeptWindow::ReadScreen(host::PixelFormat format) {
  return ui_.ReadScreen(format);
}

glm::vec2 KeptWindow::MeasureText(const host::TextStyle& style, const std::string& text) {
  return ui_.MeasureText(style, text);
}

void KeptWindow::DrawScreen(const host::DrawList& list) {
  toPresent_ = false;
  // A frame drawn another way since (an ordinary one, an empty one at a present) leaves the
  // kept picture behind.
  if (ui_.DrawnFrames() != drawnAt_) valid_ = false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const glm::ivec2 output{std::max(w, 1), std::max(h, 1)};
  // Ordinary drawing leaves `toPresent_` false, so Present declines, and the advanced frame count
  // invalidates the kept picture on the next call.
  if (!keep_ || !keep_()) {
    ui_.DrawScreen(list);
    return;
  }
  // Here the back buffer itself is the kept picture, so no texture is made and only a change of
  // size matters.
  if (copySubBuffer_) {
    if (output != pictureSize_) valid_ = false;
    pictureSize_ = output;
    DrawKept(list, output);
    return;
  }
  if (!picture_ || pictureSize_ != output) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 output.x, output.y);
    pictureSize_ = output;
    valid_ = false;
    // The later copy must replace the window's pixels, not blend with them.
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    ui_.DrawScreen(list);  // no picture to keep: whole frames, as while in use
    return;
  }
  DrawKept(list, output);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void KeptWindow::DrawKept(const host::DrawList& list, glm::ivec2 output) {
  // Bands are measured within the portrait picture, not the window; Present adds `origin_` to
  // place them.
  const platform::render::PortraitFrame frame = platform::render::FitPortrait(output);
  bands_.clear();
  if (valid_) {
    for (const glm::ivec4& b : ChangedBands(list, shown_, versions_, frame.size)) {
      bands_.push_back(ToRect(b));
    }
    ui_.SetWindowBands(&bands_);
  }
  const std::uint64_t before = ui_.DrawnFrames();
  ui_.DrawScreen(list);
  // The renderer was given a pointer to `bands_`; clearing it keeps later draws from being limited
  // to these bands.
  ui_.SetWindowBands(nullptr);
  if (ui_.DrawnFrames() == before) return;  // not drawn: the picture still shows `shown_`
  // Must be read before `valid_` is set below, or a first full frame would be copied as bands
  // only.
  whole_ = !valid_;
  origin_ = frame.origin;
  if (valid_) {
    ++bandFrames_;
    for (const SDL_Rect& b : bands_) bandPixels_ += static_cast<std::uint64_t>(b.w) * b.h;
  }
  shown_ = list;
  versions_.clear();
  for (const host::DrawItem& item : list.items) {
    // The 0 is only a filler that keeps the indexes aligned: SameItem compares versions only for
    // items with a texture.
    versions_.push_back(item.texture ? item.texture->Version() : 0);
  }
  valid_ = true;
  drawnAt_ = ui_.DrawnFrames();
  toPresent_ = true;
}

// Returns true when the window has already been updated by copying, false when the caller still
// has to present.
bool KeptWindow::Present() {
  // Only the frame drawn over the kept picture, and only when nothing was drawn after it.
  if (!toPresent_ || ui_.DrawnFrames() != drawnAt_) return false;
  toPresent_ = false;
  if (!copySubBuffer_) {
    if (!picture_) return false;
    // Drawing may have left a smaller viewport or clip, which would shift or cut the copy.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    return false;  // presented as usual
  }
  // What SDL still holds is drawn first; the copy flushes GL itself. GLX counts rows up from
  // the window's bottom.
  SDL_RenderFlush(renderer_);
  // A full redraw copies the whole output, including the area around the portrait picture.
  if (whole_) {
    copySubBuffer_(display_, drawable_, 0, 0, pictureSize_.x, pictureSize_.y);
    return true;
  }
  for (const SDL_Rect& b : bands_) {
    if (b.w <= 0 || b.h <= 0) continue;
    const int x = origin_.x + b.x, y = origin_.y + b.y;
    // The flipped y is the distance from the window's bottom to the band's lower edge: in a window
    // 1000 high, a band at y 100 of height 50 starts at 850.
    copySubBuffer_(display_, drawable_, x, pictureSize_.y - (y + b.h), b.w, b.h);
  }
  return true;
}

}  // namespace platform::desktop
