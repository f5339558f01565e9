/*
 * Runs a message through fade-in, hold and fade-out, one step per frame, with appear and waiting
 * selecting the phase and isOn gating them all. Play resets that state; the end of the fade-out
 * clears isOn and deactivates the object.
 */
#include "core/ui/MessageWindow.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/ui/Graphic.h"

namespace mochi {

void MessageWindow::Awake() {
  canvasRenderer = GetComponent<host::Graphic>();
}

float MessageWindow::OwnAlpha() const {
  // The picture's own alpha is the fade's progress, so other code that changes its colour also
  // shifts the fade.
  return canvasRenderer ? canvasRenderer->color.a : alpha_;
}

void MessageWindow::ApplyAlpha(float alpha) {
  alpha_ = alpha;
  for (host::Graphic* graphic : Object().GetComponentsInChildren<host::Graphic>(true)) {
    graphic->color.a = alpha;
  }
}

void MessageWindow::Play() {
  Object().SetActive(true);
  // Play may come before Awake has found the picture.
  if (!canvasRenderer) canvasRenderer = GetComponent<host::Graphic>();
  ApplyAlpha(0.0f);
  waiting = false;
  isOn = true;
  appear = true;
}

void MessageWindow::KeepUpright() {
  const host::Acceleration a = GetEngine().Os().Accelerometer();
  float degrees = 0.0f;
  // The axis with the stronger pull decides, in quarter turns: x 0.9 with y -0.2 gives 90 degrees,
  // x 0.1 with y -0.9 gives 0.
  if (std::abs(a.x) > std::abs(a.y)) {
    degrees = a.x > 0.0f ? 90.0f : -90.0f;
  } else {
    degrees = a.y > 0.0f ? 180.0f : 0.0f;
  }
  GetTransform().SetLocalAngleZ(degrees);
}

void MessageWindow::Update() {
  if (!isOn) return;
  KeepUpright();
  const host::Clock& clock = GetEngine().Clock();
  const float step = clock.DeltaTime() * appearVelocity;
  if (appear) {
    float alpha = OwnAlpha() + step;
    if (alpha > 1.0f) {
      alpha = 1.0f;
      appear = false;
      waiting = true;
      // The hold is kept as an end time, so changing timeWaiting during a hold has no effect on
      // it.
      timeToDesappear = clock.Time() + timeWaiting;
    }
    ApplyAlpha(alpha);
  } else if (waiting) {
    if (timeToDesappear < clock.Time()) waiting = false;
  } else {
    float alpha = OwnAlpha() - step;
    bool done = false;
    if (alpha < 0.0f) {
      alpha = 0.0f;
      isOn = false;
      appear = true;
      done = true;
    }
    ApplyAlpha(alpha);
    if (done) Object().SetActive(false);
  }
}

}  // namespace mochi
