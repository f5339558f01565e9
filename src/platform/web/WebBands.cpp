#include "platform/web/WebBands.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// Paints the page's bands: `rgb` holds `segments` RGB pieces of the top row, left to right, then
// as many of the bottom row.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_paint_bands, (const std::uint8_t* rgb, int segments), {
  var phone = Module['mochiPhone'];
  if (phone && phone.paintBands) phone.paintBands(HEAPU8.slice(rgb, rgb + segments * 6), segments);
});
// clang-format on

namespace platform::web {

bool WebBands::ReadEdges(SDL_Renderer* window, Colours& out) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(window, &w, &h) != 0 || w < kSegments || h <= 2 * kRowInset) {
    return false;
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 4);
  for (int band = 0; band < 2; ++band) {
    const SDL_Rect line{0, band == 0 ? kRowInset : h - 1 - kRowInset, w, 1};
    if (SDL_RenderReadPixels(window, &line, SDL_PIXELFORMAT_RGBA32, row.data(), w * 4) != 0) {
      return false;
    }
    for (int s = 0; s < kSegments; ++s) {
      const int from = s * w / kSegments, to = (s + 1) * w / kSegments;
      int sum[3] = {0, 0, 0};
      for (int x = from; x < to; ++x) {
        for (int c = 0; c < 3; ++c) sum[c] += row[static_cast<std::size_t>(x) * 4 + c];
      }
      for (int c = 0; c < 3; ++c) {
        out[static_cast<std::size_t>((band * kSegments + s) * 3 + c)] =
            static_cast<std::uint8_t>((sum[c] + (to - from) / 2) / (to - from));
      }
    }
  }
  return true;
}

void WebBands::FrameDrawn(SDL_Renderer* window, double nowMs, bool hasBands) {
  if (!hasBands) {
    dueAt_ = std::numeric_limits<double>::infinity();
    return;
  }
  if (nowMs - readAt_ < kReadMs) {
    dueAt_ = std::min(dueAt_, readAt_ + kReadMs);  // read this change once the time is up
    return;
  }
  readAt_ = nowMs;
  dueAt_ = std::numeric_limits<double>::infinity();
  Colours edges{};
  if (!ReadEdges(window, edges)) return;
  int change = 255;
  if (everPainted_) {
    change = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      change = std::max(change, std::abs(int(edges[i]) - int(painted_[i])));
    }
  }
  if (change == 0) return;
  const double wait = change <= kFewLevels ? kSettleMs : change <= kLargeChange ? kCalmMs : 0.0;
  if (nowMs - paintedAt_ < wait) {
    dueAt_ = paintedAt_ + wait;  // a smaller change waits its turn
    return;
  }
  mochi_web_paint_bands(edges.data(), kSegments);
  painted_ = edges;
  paintedAt_ = nowMs;
  everPainted_ = true;
}

}  // namespace platform::web
