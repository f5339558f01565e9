#pragma once
// Where the app's picture sits in a window. The app is made for a phone held upright; a window
// of another shape shows the whole picture, centred, at the largest size that fits, with bands
// beside it (a wider window) or above and below it (a much taller one). The window's renderer
// draws the picture there and the mouse is mapped through the same frame.

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace platform::render {

/// The widest and narrowest shapes (width ÷ height) the picture takes: a 16:9 phone and a
/// 21:9 one, both upright. Between them the picture fills the window.
inline constexpr double kWidestPortrait = 9.0 / 16.0;
inline constexpr double kNarrowestPortrait = 9.0 / 21.0;

struct PortraitFrame {
  glm::ivec2 origin{0};  // drawable pixels from the window's top left
  glm::ivec2 size{1};    // the picture, in drawable pixels: the app's screen

  bool Fills(glm::ivec2 drawable) const { return origin == glm::ivec2(0) && size == drawable; }
  bool Contains(glm::vec2 p) const {
    return p.x >= origin.x && p.y >= origin.y && p.x < origin.x + size.x && p.y < origin.y + size.y;
  }
};

/// The picture's frame in a drawable area of `drawable` pixels.
inline PortraitFrame FitPortrait(glm::ivec2 drawable) {
  drawable = glm::max(drawable, glm::ivec2(1));
  const double aspect = static_cast<double>(drawable.x) / drawable.y;
  PortraitFrame frame;
  frame.size = drawable;
  if (aspect > kWidestPortrait) {
    frame.size.x = std::max(1, static_cast<int>(std::lround(drawable.y * kWidestPortrait)));
  } else if (aspect < kNarrowestPortrait) {
    frame.size.y = std::max(1, static_cast<int>(std::lround(drawable.x / kNarrowestPortrait)));
  }
  frame.origin = (drawable - frame.size) / 2;
  return frame;
}

/// A point of the window (window coordinates, origin top left, as the mouse reports it) as a
/// point of the app's screen (picture pixels, origin bottom left), for a window of `window`
/// coordinates whose drawable area is `drawable` pixels (larger on high-density screens).
/// Outside the picture: nothing, or with `clamp` the nearest point of the picture's edge.
inline std::optional<glm::vec2> WindowToScreen(glm::vec2 point, glm::ivec2 window,
                                               glm::ivec2 drawable, bool clamp = false) {
  window = glm::max(window, glm::ivec2(1));
  const PortraitFrame frame = FitPortrait(drawable);
  glm::vec2 p = point * glm::vec2(glm::max(drawable, glm::ivec2(1))) / glm::vec2(window);
  if (!frame.Contains(p)) {
    if (!clamp) return std::nullopt;
    p = glm::clamp(p, glm::vec2(frame.origin), glm::vec2(frame.origin + frame.size) - 0.5f);
  }
  p -= glm::vec2(frame.origin);
  return glm::vec2(p.x, static_cast<float>(frame.size.y) - p.y);
}

}  // namespace platform::render
