#include "host/world/SpriteRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace host {

void DrawWorldSprite(const WorldView& view, DrawList& list, const Sprite& sprite,
                     const glm::mat4& m, glm::vec4 color, bool flipX, bool flipY) {
  if (!sprite.texture || color.a <= 0.0f) return;
  const glm::vec3 origin = view.ToPixels(glm::vec3(m[3]));
  if (origin.z < view.nearClip || origin.z > view.farClip) return;
  // The object's axes as seen by the camera, in pixels (y down).
  const glm::vec3 xEnd = view.ToPixels(glm::vec3(m[3]) + glm::vec3(m[0]));
  const glm::vec3 yEnd = view.ToPixels(glm::vec3(m[3]) + glm::vec3(m[1]));
  glm::vec2 ax = glm::vec2(xEnd) - glm::vec2(origin);
  glm::vec2 ay = glm::vec2(yEnd) - glm::vec2(origin);
  const float ppu = view.PixelsPerUnit(origin.z);
  float sx = glm::length(ax), sy = glm::length(ay);
  if (sx < 1e-6f || sy < 1e-6f) return;
  // Mirrored (one axis turned over): flip vertically and keep the x axis for the angle.
  const bool mirrored = ax.x * ay.y - ax.y * ay.x > 0.0f;  // y down: a plain frame has cross < 0
  const float angle = glm::degrees(std::atan2(ax.y, ax.x));
  const float unit = 1.0f / sprite.pixelsPerUnit;
  const glm::vec2 size{sprite.rect.z * unit * sx, sprite.rect.w * unit * sy};
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.texture = sprite.texture;
  item.src = sprite.rect;
  item.color = color;
  item.blend = sprite.opaque && color.a >= 1.0f ? BlendMode::None : BlendMode::Blend;
  // Seen in perspective the size follows each picture's depth, which changes as things move:
  // a pre-scaled copy per depth would be made anew every frame, so none is asked for.
  item.baseScale = view.orthographic ? ppu / sprite.pixelsPerUnit : 1.0f;
  item.flipX = flipX;
  item.flipY = flipY != mirrored;
  // The renderer flips the picture inside dst and then turns dst about `center`; a flipped
  // picture's pivot sits mirrored in its box, so the box is placed from the mirrored pivot (a
  // head with its pivot at the neck, turned over, stays above the neck).
  const float pivotX = item.flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x;
  const float pivotY = item.flipY ? 1.0f - sprite.pivot.y : sprite.pivot.y;
  const glm::vec2 fromPivot{-pivotX * size.x, -(1.0f - pivotY) * size.y};
  item.dst = {origin.x + fromPivot.x, origin.y + fromPivot.y, size.x, size.y};
  item.center = -fromPivot;
  item.angle = std::abs(angle) < 0.01f ? 0.0f : angle;
  list.items.push_back(std::move(item));
}

void SpriteRenderer::Draw(const WorldView& view, DrawList& list) {
  if (!sprite) return;
  DrawWorldSprite(view, list, *sprite, Object().WorldMatrix(), color, flipX, flipY);
}

}  // namespace host
