#include "host/world/CameraFit.h"

#include <algorithm>

#include "host/world/Camera.h"

namespace host {

void CameraFit::Fit() {
  Camera* camera = GetComponent<Camera>();
  if (!camera || frame.x <= 0.0f || frame.y <= 0.0f) return;
  const float aspect = camera->Aspect();
  // Half the visible height: the frame's, unless the frame's width would then not fill the screen.
  camera->orthographicSize = 0.5f * std::min(frame.y, frame.x / std::max(aspect, 1e-4f));
}

}  // namespace host
