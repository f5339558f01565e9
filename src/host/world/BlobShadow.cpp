/*
 * Turns the object's height above the ground into a strength, then draws the sprite as a flat quad
 * whose size and alpha both follow it.
 */
#include "host/world/BlobShadow.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/GameObject.h"
#include "host/world/QuadRenderer.h"

namespace host {

float BlobShadow::Strength() const {
  const float height = Object().WorldPosition().y - groundY;
  if (height < 0.0f || farClipPlane <= height) return 0.0f;
  // Without a fade distance the shadow is simply full within its reach, and the division below is
  // avoided.
  if (fadeDistance <= 0.0f) return 1.0f;
  // With a reach of 10 and a fade of 0.3, a height of 9.85 gives 0.15 / 0.3 = 0.5, so the shadow
  // is drawn at 0.8 of its size and half its alpha.
  return std::clamp((farClipPlane - height) / fadeDistance, 0.0f, 1.0f);
}

void BlobShadow::Draw(const WorldView& view, DrawList& list) {
  if (!sprite || sprite->rect.z <= 0.0f || sprite->rect.w <= 0.0f) return;
  const float strength = Strength();
  if (strength <= 0.0f) return;
  const glm::vec3 p = Object().WorldPosition();
  const float grow = 0.6f + 0.4f * strength;
  const float unit = 1.0f / sprite->pixelsPerUnit;
  // Lying on the ground: the picture's up axis turned to point away along +z.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, groundY + 0.002f, p.z));
  m = glm::rotate(m, glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  // Dividing by the sprite's natural size makes `size` hold in world units whatever the picture's
  // resolution.
  m = glm::scale(m, glm::vec3(size.x * grow / (sprite->rect.z * unit),
                              size.y * grow / (sprite->rect.w * unit), 1.0f));
  glm::vec4 tint = color;
  tint.a *= strength;
  DrawWorldQuad(view, list, *sprite, m, tint, false, false, 2);
}

}  // namespace host
