#pragma once
// Fades: a UI image (ProgressiveVisibility) or a world picture's colour (ProgressiveVisibility3D)
// toward shown or hidden at `velocity` alpha units per second. Idle until Show() or Hide(); a new
// call reverses a running fade from its present alpha. Controllers may set `showing` and
// `animating` directly with the same effect.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class ProgressiveVisibility : public host::Component {
 public:
  float velocity = 1.0f;
  float maxAlpha = 1.0f;
  /// Once fully shown the image catches touches (shielding what lies behind) until it has faded
  /// out again; false: it only dims, and touches pass through it at every moment.
  bool shields = true;
  float alpha = 0.0f;
  bool showing = false;
  bool animating = false;
  /// Its own image, found at creation.
  host::Ref<host::Image> image;

  /// Finds its image and makes it transparent (colour kept) and, until shown, not touchable.
  void Awake() override;
  void Update() override;

  void Show() {
    showing = true;
    animating = true;
  }
  void Hide() {
    showing = false;
    animating = true;
  }
};

/// The same fade on the colour of its object's world picture. A show ends on its first frame when
/// `showInstant` is set; a hide that reaches 0 deactivates the object when `setActiveFalseOn0` is
/// set; touches are not involved.
class ProgressiveVisibility3D : public host::Component {
 public:
  float velocity = 1.0f;
  float maxAlpha = 1.0f;
  bool setActiveFalseOn0 = false;
  bool showInstant = false;
  float alpha = 0.0f;
  bool showing = false;
  bool animating = false;
  host::SpriteRenderer* meshRenderer = nullptr;

  void Awake() override;
  void Update() override;

  void Show() {
    showing = true;
    animating = true;
  }
  void Hide() {
    showing = false;
    animating = true;
  }
};

}  // namespace mochi
