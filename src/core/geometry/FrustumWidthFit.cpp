/*
 * Opens a perspective camera's vertical view on narrow screens to hold the horizontal one.
 */
#include "core/geometry/FrustumWidthFit.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "host/world/Camera.h"

namespace mochi {

void FrustumWidthFit::Fit() {
  host::Camera* camera = GetComponent<host::Camera>();
  if (!camera || camera->orthographic) return;
  constexpr float kReferenceAspect = 1080.0f / 1920.0f;
  const float aspect = camera->Aspect();
  if (!(aspect > 0.0f)) return;
  const float halfTan = std::tan(glm::radians(referenceFieldOfView) * 0.5f);
  // Half the width seen follows tan(half angle) × aspect: at aspect 0.45 the tangent grows 1.25
  // times, turning 60 degrees into about 71.6.
  const float wanted = 2.0f * std::atan(halfTan * std::max(1.0f, kReferenceAspect / aspect));
  camera->fieldOfView = glm::degrees(wanted);
}

}  // namespace mochi
