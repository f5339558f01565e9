#pragma once
// The Mochi picture of the photo booth: one of several pictures, drawn as a world sprite in front
// of the camera picture, moved, scaled and turned by the child's fingers within limits.

#include <vector>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class MochiPhotoImages : public host::Component {
 public:
  /// Smallest and largest scale the fingers reach.
  static constexpr float kMinScale = 0.1f;
  static constexpr float kMaxScale = 1.0f;

  // Scene data.
  std::vector<host::SpriteRef> images;
  /// Index of the picture shown.
  int currentImage = 0;

  /// Finds its sprite renderer.
  void Awake() override;
  /// Restart(), shows images[currentImage] and sends the "Photos" enter-scene event.
  void Start() override;

  /// In the middle, in front of the camera picture (z −1), unturned, at half size.
  void Restart();
  /// The next picture, the first after the last.
  void Next();
  /// The previous picture, the last before the first.
  void Prev();
  /// Moves by `delta` (world units); x and y stay within ±`bounds`.
  void Position(glm::vec3 delta, glm::vec2 bounds);
  /// Grows by `distance` world units of drawn width, within kMinScale … kMaxScale.
  void Scale(float distance);
  /// Turns by `rotation` radians about the screen axis (counter-clockwise positive).
  void Rotate(float rotation);

  /// Width of the picture as drawn now, world units.
  float DrawnWidth() const;

 private:
  void Show();
  host::SpriteRenderer* renderer_ = nullptr;
};

}  // namespace mochi
