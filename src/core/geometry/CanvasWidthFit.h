#pragma once
// Keeps a canvas at least as wide as its reference resolution: on screens relatively taller than
// the reference (20:9 phones) the canvas matches the width, so a row laid out across the
// 1080-unit reference stays whole, and the extra height goes to the space between the top and
// the bottom blocks; on other screens it uses the scene's own match. On the canvas's object; it
// sets the match when it wakes (before any controller's Start measures the canvas) and every
// frame after, so a window that changes shape is followed.

#include "host/core/Component.h"

namespace mochi {

class CanvasWidthFit : public host::Component {
 public:
  /// The match (0 width, 1 height) on screens at least as wide as the reference's shape.
  float wideMatch = 0.5f;

  void Awake() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();
};

}  // namespace mochi
