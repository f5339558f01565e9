#pragma once
// A ray in world space, as cameras cast them from screen points and physics tests them.

#include <glm/glm.hpp>

namespace host {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace host
