/*
 * Converts the edge of a UI element into world units, compares it with one height of Mochi and
 * shifts Mochi's root by what is lacking. KeepMochiClearOf takes the edge from canvas to screen to
 * camera view and changes only the root's local y. MochiHeadTop measures the head as it is posed
 * at that moment; its result is in the same units as heightOverFeet.
 */
#include "character/MochiPlacement.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "character/MochiRig.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

float KeepMochiClearOf(host::GameObject& mochi, const host::Camera& camera,
                       const ClearOfUi& clear) {
  const host::Canvas* ui = clear.canvas;
  if (!clear.element || !ui || !camera.orthographic) return 0.0f;
  const auto* screen = ui->GetComponent<host::RectTransform>();
  if (!screen) return 0.0f;
  glm::vec2 corners[4];  // bottom left, top left, top right, bottom right
  clear.element->CanvasCorners(corners);
  const glm::vec2 corner = clear.edge == UiEdge::Top ? corners[1] : corners[0];
  const float edgePx = ui->CanvasToScreen(corner).y;  // from the screen's bottom
  const float screenPx = ui->CanvasToScreen(screen->Size()).y;
  if (!(screenPx > 0.0f)) return 0.0f;
  const float viewBottom = camera.Object().transform.localPosition.y - camera.orthographicSize;
  // The screen's height spans twice orthographicSize. With the camera at y 0, a size of 5 and an
  // edge at 480 of 1920 pixels, the edge lies at -5 + 0.25 * 10 = -2.5.
  const float edge = viewBottom + edgePx / screenPx * 2.0f * camera.orthographicSize;
  glm::vec3& at = mochi.transform.localPosition;
  float move = 0.0f;
  if (clear.side == KeepSide::Below) {
    const float over = at.y + clear.heightOverFeet - (edge - clear.gap);
    if (over > 0.0f) move = -std::min(over, clear.mostMoved);
  } else {
    const float under = edge + clear.gap - (at.y + clear.heightOverFeet);
    if (under > 0.0f) move = std::min(under, clear.mostMoved);
  }
  at.y += move;
  return move;
}

float MochiHeadTop(const MochiRig& rig) {
  const host::GameObject* head = rig.Part("head");
  const auto* picture = head ? head->GetComponent<host::SpriteRenderer>() : nullptr;
  if (!picture || !picture->sprite || !(picture->sprite->pixelsPerUnit > 0.0f)) return 0.0f;
  const host::Sprite& sprite = *picture->sprite;
  const glm::vec2 size = sprite.Size() / sprite.pixelsPerUnit;
  const glm::vec2 min = -sprite.pivot * size;
  const glm::mat4 m = head->WorldMatrix();
  float top = std::numeric_limits<float>::lowest();
  // A tilted head can have any of its corners highest, so all four go through the matrix.
  for (glm::vec2 f : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
    top = std::max(top, (m * glm::vec4(min + f * size, 0.0f, 1.0f)).y);
  }
  return top - rig.Object().WorldPosition().y;
}

}  // namespace mochi
