#pragma once
// One slot of the age gate's year wheel: where a label rests there, how opaque and how large.

#include <cstdint>

#include <glm/glm.hpp>

namespace mochi {

struct ElementData {
  /// Slot index; 0 is the first label of the wheel's list (the one out of view).
  std::int32_t position = 0;
  /// Anchored position of the slot, UI units.
  glm::vec2 positionVector{0.0f};
  /// The label's opacity at the slot, 0..1.
  float alpha = 1.0f;
  glm::vec3 scale{1.0f};
};

}  // namespace mochi
