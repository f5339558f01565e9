#pragma once
// World pictures (see WorldRenderer for the order they are drawn in).

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/image/Sprite.h"
#include "host/render/DrawList.h"
#include "host/render/WorldRenderer.h"

namespace host {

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
