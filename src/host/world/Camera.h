#pragma once
// A scene camera. It looks along its object's +z axis with +y up and +x to the right; screen
// points are pixels with the origin at the bottom left of the screen.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/image/Texture.h"

namespace host {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  bool orthographic = true;
  /// Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  /// Cameras draw in increasing depth.
  float depth = 0.0f;
  /// Layers drawn: bit n set draws objects of layer n.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// When false the camera draws over what earlier cameras drew.
  bool clearBackground = true;

  /// The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
  static Camera* Main(Engine& engine);

  void Awake() override;

  /// Pixel size of what the camera draws into: the screen, or the image of a capture under way.
  glm::vec2 PixelSize() const;

  /// Draws the camera's layers now (its world objects and the canvases drawn by it, not the
  /// overlay canvases) into an off-screen image of `size` pixels, cleared to its background,
  /// and reads it back. Null (logged) when the platform draws nothing or the size is refused.
  std::shared_ptr<Texture> RenderToTexture(glm::ivec2 size, PixelFormat format = PixelFormat::RGB8);
  float Aspect() const;

  Ray ScreenPointToRay(glm::vec2 screen) const;
  /// The world point at `screen` (x, y pixels), `screen.z` world units in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// Pixels (x, y) and the distance in front of the camera (z).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

 private:
  struct Basis {
    glm::vec3 position, right, up, forward;
  };
  Basis WorldBasis() const;
  friend class RenderSystem;
  glm::ivec2 renderSize_{0};  // set during a capture
};

}  // namespace host
