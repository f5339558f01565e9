#pragma once
// The page's bands above and below the canvas on a phone (the safe area's top and bottom insets,
// under a notch and a home indicator) painted as the screen's edges, so the room seems to run on
// under them: after a frame is drawn, a row at the window's top and one at its bottom are read
// back and averaged into `kSegments` pieces, and the page paints each band as a left-to-right
// blend of its row's pieces (shell/mochi-phone.js). The rows are `kRowInset` pixels in from the
// edge, past a line that a picture ending a pixel short leaves in the window's background.
// Before the first frame the bands are the page's own colour.
//
// A read costs a wait for the GPU, so the rows are read at most every `kReadMs`; a change drawn
// meanwhile is read once that time is up (a frame drawn again for it, when none comes by
// itself). A large change (another room, a curtain) is painted at once; smaller ones, such as a
// live camera's drift, at most every `kCalmMs`, so a band never flickers; the last few levels
// (what is left when a fade ends, a camera's noise) at most every `kSettleMs`, so a screen that
// holds still is matched exactly.

#include <array>
#include <cstdint>
#include <limits>

struct SDL_Renderer;

namespace platform::web {

class WebBands {
 public:
  static constexpr int kSegments = 64;
  static constexpr int kRowInset = 2;
  static constexpr double kReadMs = 120.0;
  static constexpr double kCalmMs = 300.0;
  static constexpr double kSettleMs = 500.0;
  /// Largest difference of a channel of a piece (0-255) that is only a few levels, and the one
  /// above which a change is painted at once.
  static constexpr int kFewLevels = 6;
  static constexpr int kLargeChange = 40;

  /// A frame has been drawn into `window`'s back buffer and is about to be presented, at
  /// `nowMs`; `hasBands`: the page has a band above or below the canvas.
  void FrameDrawn(SDL_Renderer* window, double nowMs, bool hasBands);
  /// Whether a frame should be drawn now although nothing changed, so that a change the bands
  /// have not caught up with is read.
  bool WantsFrame(double nowMs) const { return nowMs >= dueAt_; }

 private:
  using Colours = std::array<std::uint8_t, 2 * kSegments * 3>;  // top pieces, then bottom, RGB
  bool ReadEdges(SDL_Renderer* window, Colours& out);

  Colours painted_{};
  bool everPainted_ = false;
  double readAt_ = -1e9;
  double paintedAt_ = -1e9;
  double dueAt_ = std::numeric_limits<double>::infinity();
};

}  // namespace platform::web
