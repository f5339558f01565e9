/*
 * Resolves anchored UI boxes on demand and caches nothing: a query climbs through the parents
 * until it meets a root canvas, whose size feeds the boxes below it. Rect gives a box about its
 * own pivot, RectInParent places that pivot in the parent's space, and CanvasMatrix chains those
 * placements with rotation and scale. The setters only rewrite the layout fields, which the next
 * query reads.
 */
#include "host/ui/RectTransform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/Engine.h"
#include "host/ui/Canvas.h"

namespace host {

UiRect RectTransform::ParentRect() const {
  // With an empty parent box the anchors add nothing, so the size falls back to `sizeDelta` alone.
  if (Canvas* own = Object().GetComponent<Canvas>(); own && own->IsRoot()) return {};
  GameObject* parent = Object().Parent();
  if (!parent) return {};
  if (auto* p = parent->GetComponent<RectTransform>()) return p->Rect();
  return {};
}

UiRect RectTransform::Rect() const {
  if (Canvas* own = Object().GetComponent<Canvas>(); own && own->IsRoot()) {
    return {glm::vec2(0.0f), own->Size()};
  }
  const UiRect parent = ParentRect();
  // On a 400 wide parent, anchors 0.25 to 0.75 and a `sizeDelta` of 20 give 200 + 20 = 220; a
  // pivot of 0.5 then puts min at -110.
  const glm::vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
  return {-pivot * size, size};
}

UiRect RectTransform::RectInParent() const {
  const UiRect parent = ParentRect();
  const glm::vec2 aMin = parent.min + anchorMin * parent.size;
  const glm::vec2 aMax = parent.min + anchorMax * parent.size;
  const glm::vec2 size = aMax - aMin + sizeDelta;
  const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition;
  // The layout is the source of a UI element's position; keep the transform in step for readers.
  auto& local = const_cast<Transform&>(Object().transform).localPosition;
  // Rect() does not pass through here, so a changed field reaches the transform only with the next
  // RectInParent call; z keeps its value.
  local.x = pivotAt.x;
  local.y = pivotAt.y;
  return {pivotAt - pivot * size, size};
}

glm::vec2 RectTransform::OffsetMin() const {
  const UiRect parent = ParentRect();
  const glm::vec2 aMin = parent.min + anchorMin * parent.size;
  return RectInParent().min - aMin;
}

glm::vec2 RectTransform::OffsetMax() const {
  const UiRect parent = ParentRect();
  const glm::vec2 aMax = parent.min + anchorMax * parent.size;
  return RectInParent().Max() - aMax;
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - OffsetMin();
  // The opposite corner must stay put. With pivot 0.5 and a change of 10, the size drops by 10 and
  // the pivot moves by 5: min shifts by 10, max by 0.
  sizeDelta -= change;
  anchoredPosition += change * (1.0f - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - OffsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::Stretch(glm::vec4 insets) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  sizeDelta = -glm::vec2(insets.x + insets.z, insets.y + insets.w);
  anchoredPosition =
      glm::vec2(insets.x, insets.y) * (1.0f - pivot) - glm::vec2(insets.z, insets.w) * pivot;
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::SetSize(glm::vec2 size) {
  const UiRect parent = ParentRect();
  sizeDelta = size - (anchorMax - anchorMin) * parent.size;
}

Canvas* RectTransform::GetCanvas() const {
  for (const GameObject* o = &Object(); o; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsRoot()) return c;
  }
  return nullptr;
}

glm::mat4 RectTransform::CanvasMatrix() const {
  if (Canvas* own = Object().GetComponent<Canvas>(); own && own->IsRoot()) return glm::mat4(1.0f);
  glm::mat4 parent(1.0f);
  if (GameObject* p = Object().Parent()) {
    if (auto* prt = p->GetComponent<RectTransform>()) parent = prt->CanvasMatrix();
  }
  const UiRect inParent = RectInParent();
  // Rect() has its origin at the pivot, so translating there first makes rotation and scale turn
  // about the pivot.
  const glm::vec2 pivotAt = inParent.min + pivot * inParent.size;
  const Transform& t = Object().transform;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(pivotAt, 0.0f)) *
                    glm::mat4_cast(t.localRotation) * glm::scale(glm::mat4(1.0f), t.localScale);
  return parent * local;
}

void RectTransform::CanvasCorners(glm::vec2 out[4]) const {
  const UiRect r = Rect();
  const glm::mat4 m = CanvasMatrix();
  const glm::vec2 local[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 point) const {
  const glm::mat4 m = CanvasMatrix();
  const float det = glm::determinant(m);
  // A matrix this flat has no usable inverse.
  if (std::abs(det) < 1e-12f) return false;  // scaled to nothing
  const glm::vec4 local = glm::inverse(m) * glm::vec4(point, 0.0f, 1.0f);
  return Rect().Contains(glm::vec2(local));
}

}  // namespace host
