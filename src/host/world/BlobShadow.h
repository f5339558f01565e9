#pragma once
// A soft round shadow cast straight down from its object onto the ground plane (world y =
// `groundY`), drawn flat on the ground in perspective. Like a projector pointing down, it reaches
// `farClipPlane` world units below the object: a ground farther away than that gets no shadow,
// and over the last `fadeDistance` of its reach the shadow fades and shrinks, so lowering the
// reach (or lifting the object) makes the shadow melt away.

#include <glm/glm.hpp>

#include "host/image/Sprite.h"
#include "host/render/WorldRenderer.h"

namespace host {

class BlobShadow : public WorldRenderer {
 public:
  SpriteRef sprite;
  /// Tint of the shadow at full strength.
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.35f};
  /// World units of the shadow on the ground at full strength (x across, y along the depth).
  glm::vec2 size{1.0f, 0.5f};
  float groundY = 0.0f;
  /// How far below the object the shadow reaches (world units).
  float farClipPlane = 10.0f;
  float fadeDistance = 0.3f;

  /// 0 (no shadow) to 1: how much of the shadow shows at the object's present height.
  float Strength() const;
  void Draw(const WorldView& view, DrawList& list) override;
};

}  // namespace host
