#pragma once
// How often a window draws frames that only move things (the same items, pictures, colours and
// texts, moved or turned). On a desktop without a GPU every frame drawn costs the GL driver a
// whole window of software fills, so while nobody uses the app its idle motion is drawn only as
// often as it needs. Sprites land on whole pixels, so a slow drift (Mochi's breathing moves its
// parts about 6 px a second at 540 x 960) shows in steps of a pixel whatever the rate: it is drawn
// when it has moved a pixel, at most ten times a second (or half of one, after a quarter of a
// second). Faster motion (a marquee, a wave of an arm) is drawn in steps of two pixels, never
// above thirty frames a second. Within a second of a touch, a key or a window event every change is
// drawn at once. Frames that change anything else (a blink's picture, a button's colour, a new
// item) are drawn at once whatever this says, and the app's own frames (input, sound, timers, its
// logic) run at the display's rate regardless.

namespace platform::desktop {

class MotionPacer {
 public:
  /// Seconds after a use at the full rate.
  static constexpr double kUsedFor = 1.0;
  /// While idle: the shortest time between two frames drawn for motion (30 a second) ...
  static constexpr double kShortest = 1.0 / 30.0;
  /// ... the move, in pixels, that is drawn as soon as the shortest time allows ...
  static constexpr float kStep = 2.0f;
  /// ... a whole pixel of move is drawn this long after the last frame ...
  static constexpr double kPixelAfter = 0.1;
  /// ... and the longest a move of under a pixel waits once it shows (half a pixel).
  static constexpr double kLongest = 0.25;

  /// Someone touched or typed, or the window changed, at `now` (seconds on any steady clock).
  void Used(double now) { used_ = now; }
  /// Whether nobody has used the window for `kUsedFor` at `now`.
  bool Idle(double now) const { return now - used_ >= kUsedFor; }
  /// A frame was drawn and presented at `now`.
  void Presented(double now) { presented_ = now; }
  /// Whether a frame that has moved things `distance` pixels from the frame shown is drawn at
  /// `now`.
  bool DrawMove(float distance, double now) const;

 private:
  double used_ = -1e9;
  double presented_ = -1e9;
};

}  // namespace platform::desktop
