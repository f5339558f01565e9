#pragma once
// A radial spinner on a filled image: the ring fills in `waitTime` seconds and starts again.
// Stop() leaves the fill where it is.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Loading : public host::Component {
 public:
  bool isPlaying = false;
  /// Seconds per full turn.
  float waitTime = 1.0f;
  /// Its own image, found at creation.
  host::Image* image = nullptr;

  void Awake() override;
  void Update() override;
  void Play() { isPlaying = true; }
  void Stop() { isPlaying = false; }
};

}  // namespace mochi
