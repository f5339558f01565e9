/*
 * Builds the parent-relative matrix of a transform and turns its quaternion into a z angle and
 * back.
 */
#include "host/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace host {

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

float Transform::LocalAngleZ() const {
  return glm::degrees(glm::eulerAngles(localRotation).z);
}

void Transform::SetLocalAngleZ(float degrees) {
  // Replaces the whole rotation, so any tilt about x or y is lost.
  localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace host
