#pragma once
// Conversions of vertical distances between the three measures a scene lays out in, and banner
// heights in pixels.
//
//   pixels     the screen the app renders into: H_px = its height in pixels
//   UI units   a canvas: H_ui = the height of the canvas's box
//   scene      the main camera's orthographic view: H_sc = 2 × its orthographic size
//
// Every ratio is computed first (single precision) and then multiplied by the distance. Rounding
// to an integer is to the nearest value, halves to even.

#include "host/core/fwd.h"

namespace mochi {

class TalkingUtils {
 public:
  explicit TalkingUtils(host::Engine& engine) : engine_(engine) {}

  /// The engine's conversion utility, created on first use; it keeps no data that changes.
  static TalkingUtils& Manager();

  /// False on every device: no screen gets a notch correction.
  bool IsIPhoneX() const { return false; }

  float DistanceFromPixelsToUi(const host::Canvas& canvas, float distance) const;
  float DistanceFromUiToPixels(const host::Canvas& canvas, float distance) const;
  float DistanceFromUiToScene(const host::Canvas& canvas, float distance) const;
  float DistanceFromSceneToUi(const host::Canvas& canvas, float distance) const;
  float DistanceFromPixelsToScene(float distance) const;
  float DistanceFromSceneToPixels(float distance) const;

  /// Pixels of a banner `size` density-independent points tall: size × (dpi ÷ 160 rounded).
  int BannerSizeToPixels(float size) const;
  /// Pixels of the adaptive smart banner: 90 points on screens taller than 720 points, 50 on
  /// those taller than 400, else 32; then × dpi ÷ 160, rounded.
  int SmartBannerSizeToPixels() const;

 private:
  float ScreenHeightPixels() const;
  /// H_sc; the default camera's 10 units (logged) when the scene has no camera.
  float SceneHeight() const;
  float Dpi() const;

  host::Engine& engine_;
};

/// Rounds to the nearest integer, halves to even (2.5 → 2, 3.5 → 4).
int RoundHalfToEven(float value);

/// The adaptive smart banner's height in pixels on `screen`: the one rule, used by
/// TalkingUtils::SmartBannerSizeToPixels and by the advertising SDKs that size a banner. The
/// thresholds are compared in pixels (720 × dpi ÷ 160 and 400 × dpi ÷ 160), so a screen exactly
/// 720 or 400 points tall takes the smaller banner.
int SmartBannerSizeToPixels(const host::ScreenInfo& screen);

}  // namespace mochi
