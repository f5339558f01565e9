#pragma once
// A particle effect on a scene object, as far as the app drives it: play (a burst that lasts
// `duration` seconds of the clock), emit single particles, stop. Drawing is the renderer's.

#include "host/Component.h"

namespace host {

class ParticleSystem : public Component {
 public:
  /// Seconds a burst lasts after Play.
  float duration = 1.0f;
  /// Particles a burst emits.
  int burstCount = 12;

  void Play();
  void Stop();
  /// Emits `count` particles at once (also while stopped).
  void Emit(int count);
  /// True during a burst.
  bool IsPlaying() const;
  /// How many bursts were started and particles emitted since the effect was made.
  int Plays() const { return plays_; }
  int Emitted() const { return emitted_; }

 private:
  float playingUntil_ = -1.0f;
  int plays_ = 0;
  int emitted_ = 0;
};

}  // namespace host
