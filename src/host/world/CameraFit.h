#pragma once
// Keeps an orthographic camera's view inside a world frame centred on the camera, so that a
// background drawn to that frame covers the screen at any aspect: on screens as tall as the
// frame or taller (phones) the view is the frame's height and the frame's sides are cut; on
// wider screens (tablets) the view is the frame's width and its top and bottom are cut. Scene
// and background keep their proportions; the world only grows or shrinks on the screen.
//
// It sets the camera's orthographic size when it starts and in every Update, so a window that
// changes size is followed from the next frame on.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/image/Sprite.h"

namespace host {

class CameraFit : public Component {
 public:
  /// World units (width, height) of the frame; the default is the 1080 x 1920 reference screen
  /// at the art's kPixelsPerUnit.
  glm::vec2 frame{1080.0f / kPixelsPerUnit, 1920.0f / kPixelsPerUnit};

  /// Sets the camera on this object now.
  void Fit();

  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace host
