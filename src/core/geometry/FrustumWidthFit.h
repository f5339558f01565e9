#pragma once
// Keeps a perspective camera's horizontal view at least as wide as on the 1080 x 1920 reference
// screen: on relatively taller screens (20:9 phones) the vertical field of view opens up, so
// what stands at the sides of the reference view (lanes, plates) stays on the screen and the
// extra height shows more above and below. On the camera's object; set when it wakes and every
// frame after, so a window that changes shape is followed.

#include "host/core/Component.h"

namespace mochi {

class FrustumWidthFit : public host::Component {
 public:
  /// The vertical field of view (degrees) on screens at least as wide as the reference's shape.
  float referenceFieldOfView = 60.0f;

  void Awake() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();
};

}  // namespace mochi
