#pragma once
// How a piano key looks pressed: while a finger holds it, or while its own state machine plays
// "Press" (the song player's Animate), the key sinks into the piano and darkens a little.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class MusicPointerListener;

class PianoKeyLook : public host::Component {
 public:
  /// UI units the key sinks under a finger.
  float heldDepth = 16.0f;
  /// Colour multiplied in when fully pressed.
  float pressedShade = 0.9f;

  void Start() override;
  void Update() override;
  /// 0 (up) to 1 (fully down), as last shown.
  float Depth() const { return depth_; }

 private:
  host::RectTransform* rect_ = nullptr;
  host::Image* image_ = nullptr;
  host::Animator* animator_ = nullptr;
  MusicPointerListener* key_ = nullptr;
  glm::vec2 rest_{0.0f};
  float depth_ = 0.0f;
};

}  // namespace mochi
