/*
 * Converts vertical distances between screen pixels, canvas units and scene units by the ratio of
 * the two heights, and turns banner sizes into pixels. The screen and the main camera are asked
 * again at each conversion, so a changed window or view size is picked up without any refresh.
 * Canvas and screen heights must be above zero, since they serve as divisors.
 */
#include "core/geometry/TalkingUtils.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"

namespace mochi {

TalkingUtils& TalkingUtils::Manager() {
  return host::Engine::Current().Global<TalkingUtils>();
}

int RoundHalfToEven(float value) {
  // nearbyint rounds in the current rounding mode, which is to nearest, ties to even.
  return static_cast<int>(std::nearbyint(value));
}

float TalkingUtils::ScreenHeightPixels() const {
  return static_cast<float>(engine_.Os().Screen().height);
}

float TalkingUtils::Dpi() const {
  return engine_.Os().Screen().dpi;
}

float TalkingUtils::SceneHeight() const {
  host::Camera* camera = host::Camera::Main(engine_);
  if (!camera) {
    host::LogError("TalkingUtils: no main camera; scene distances use a view 10 units tall");
    // Twice the default orthographicSize of 5 in MainCameraOptions, so conversions go on with a
    // usable view.
    return 10.0f;
  }
  return 2.0f * camera->orthographicSize;
}

float TalkingUtils::DistanceFromPixelsToUi(const host::Canvas& canvas, float distance) const {
  // A 1500-unit canvas on a 2000-pixel screen gives 0.75, so 160 pixels become 120 units.
  const float ratio = canvas.Size().y / ScreenHeightPixels();
  return ratio * distance;
}

float TalkingUtils::DistanceFromUiToPixels(const host::Canvas& canvas, float distance) const {
  const float ratio = ScreenHeightPixels() / canvas.Size().y;
  return ratio * distance;
}

float TalkingUtils::DistanceFromUiToScene(const host::Canvas& canvas, float distance) const {
  const float ratio = SceneHeight() / canvas.Size().y;
  return ratio * distance;
}

float TalkingUtils::DistanceFromSceneToUi(const host::Canvas& canvas, float distance) const {
  const float ratio = canvas.Size().y / SceneHeight();
  return ratio * distance;
}

float TalkingUtils::DistanceFromPixelsToScene(float distance) const {
  const float ratio = SceneHeight() / ScreenHeightPixels();
  return ratio * distance;
}

float TalkingUtils::DistanceFromSceneToPixels(float distance) const {
  const float ratio = ScreenHeightPixels() / SceneHeight();
  return ratio * distance;
}

int TalkingUtils::BannerSizeToPixels(float size) const {
  // The density factor is rounded before the multiplication: 240 dpi gives 1.5, which rounds to 2,
  // so a size of 50 becomes 100 pixels.
  const int factor = RoundHalfToEven(Dpi() / 160.0f);
  return RoundHalfToEven(size * static_cast<float>(factor));
}

int TalkingUtils::SmartBannerSizeToPixels() const {
  return mochi::SmartBannerSizeToPixels(engine_.Os().Screen());
}

int SmartBannerSizeToPixels(const host::ScreenInfo& screen) {
  const float dpi = screen.dpi;
  const float height = static_cast<float>(screen.height);
  float points = 32.0f;
  if (height > 720.0f * dpi / 160.0f) {
    points = 90.0f;
  } else if (height > 400.0f * dpi / 160.0f) {
    points = 50.0f;
  }
  // Here the density stays unrounded: 50 points at 240 dpi are 75 pixels.
  return RoundHalfToEven(points * dpi / 160.0f);
}

}  // namespace mochi
