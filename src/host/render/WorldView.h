#pragma once
// A view's projection for one draw: world points to target pixels (y down).

#include <glm/glm.hpp>

namespace host {

struct WorldView {
  glm::vec3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  bool orthographic = true;
  float halfHeight = 5.0f;  // orthographic: world units; perspective: tan(fov / 2)
  glm::vec2 targetSize{1.0f};
  float nearClip = 0.3f, farClip = 1000.0f;

  /// Target pixels (y down) and the distance in front of the camera.
  glm::vec3 ToPixels(glm::vec3 world) const;
  /// Pixels per world unit at a distance in front of the camera.
  float PixelsPerUnit(float depth) const;
};

}  // namespace host
