#pragma once
// Position, rotation and scale of a scene object relative to its parent.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

struct Transform {
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  /// Parent-relative matrix: translate · rotate · scale.
  glm::mat4 LocalMatrix() const;
  /// Rotation about the z axis in degrees (the only rotation 2D scenes use).
  float LocalAngleZ() const;
  void SetLocalAngleZ(float degrees);
};

}  // namespace host
