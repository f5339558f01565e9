#pragma once
// A world picture drawn as a true flat rectangle in its object's x-y plane, seen in perspective:
// a floor tile lying down, a plate on the floor, a wall turned toward the camera at an angle.
// SpriteRenderer draws a picture as an upright card (only its size follows the depth); this one
// projects every corner, so lines that meet at the horizon do.
//
// The rectangle is cut into `subdivisions` × `subdivisions` cells, each two textured triangles,
// so that the picture bends little within a cell (triangles are filled without perspective
// correction). A cell with a corner nearer than the view's near clip is left out.

#include "host/world/SpriteRenderer.h"

namespace host {

/// Draws `sprite` on the rectangle its picture covers in the x-y plane of `m` (a world matrix;
/// the sprite's pivot at the origin, its pixels at sprite.pixelsPerUnit to a unit).
void DrawWorldQuad(const WorldView& view, DrawList& list, const Sprite& sprite, const glm::mat4& m,
                   glm::vec4 color, bool flipX, bool flipY, int subdivisions);

class QuadRenderer : public SpriteRenderer {
 public:
  /// Cells along each side, 1 to 64.
  int subdivisions = 6;

  void Draw(const WorldView& view, DrawList& list) override;
};

}  // namespace host
