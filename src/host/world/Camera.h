#pragma once
// A scene camera. It looks along its object's +z axis with +y up and +x to the right; screen
// points are pixels with the origin at the bottom left of the screen.

#include <memory>

#include <glm/glm.hpp>

#include "host/core/Ray.h"
#include "host/image/Texture.h"
#include "host/render/RenderView.h"

namespace host {

class Engine;

/// A scene camera; its depth, culling mask and background are its RenderView's.
class Camera : public RenderView {
 public:
  bool orthographic = true;
  /// Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  /// The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
  static Camera* Main(Engine& engine);

  /// Draws the camera's layers now (its world objects and the canvases drawn by it, not the
  /// overlay canvases) into an off-screen image of `size` pixels, cleared to its background,
  /// and reads it back. Null (logged) when the platform draws nothing or the size is refused.
  std::shared_ptr<Texture> RenderToTexture(glm::ivec2 size, PixelFormat format = PixelFormat::RGB8);
  float Aspect() const;

  WorldView View() const override;
  Ray ScreenPointToRay(glm::vec2 screen) const override;
  /// The world point at `screen` (x, y pixels), `screen.z` world units in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// Pixels (x, y) and the distance in front of the camera (z).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

 private:
  struct Basis {
    glm::vec3 position, right, up, forward;
  };
  Basis WorldBasis() const;
};

}  // namespace host
