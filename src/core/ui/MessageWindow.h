#pragma once
// A message that fades in (half a second), stays (`timeWaiting`, one second), fades out (half a
// second) and switches its object off; it keeps itself upright for the device's tilt, read from
// the accelerometer every frame. Off until Play(); Play() during a message restarts it from 0.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class MessageWindow : public host::Component {
 public:
  bool isOn = false;
  /// Fading in.
  bool appear = false;
  /// Holding at full opacity.
  bool waiting = false;
  /// Alpha units per second, in and out.
  float appearVelocity = 2.0f;
  /// Seconds held at full opacity.
  float timeWaiting = 1.0f;
  /// Host time at which the hold ends.
  float timeToDesappear = 0.0f;
  /// Its own picture (the first graphic of its object); null: the alpha is kept here.
  host::Graphic* canvasRenderer = nullptr;

  void Awake() override;
  void Update() override;

  /// Activates the object, makes it and everything below it transparent and starts fading in.
  void Play();

 private:
  float OwnAlpha() const;
  void ApplyAlpha(float alpha);
  void KeepUpright();

  float alpha_ = 0.0f;
};

}  // namespace mochi
