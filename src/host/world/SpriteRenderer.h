#pragma once
// World pictures: drawn by every camera whose culling mask holds their object's layer, in
// increasing `sortingOrder`, then farther first, then in hierarchy order.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/render/DrawList.h"
#include "host/image/Sprite.h"

namespace host {

/// A camera's projection for one draw: world points to target pixels (y down).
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

class WorldRenderer : public Component {
 public:
  int sortingOrder = 0;
  void Awake() override;
  virtual void Draw(const WorldView& view, DrawList& list) = 0;
};

/// Draws `sprite` at `m` (a world matrix; the sprite's pivot at its origin). Shared by the
/// world pictures and the particles.
void DrawWorldSprite(const WorldView& view, DrawList& list, const Sprite& sprite,
                     const glm::mat4& m, glm::vec4 color, bool flipX, bool flipY);

class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRef sprite;
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;

  void Draw(const WorldView& view, DrawList& list) override;
};

}  // namespace host
