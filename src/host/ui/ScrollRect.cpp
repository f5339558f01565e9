/*
 * Slides a content box behind a viewport by changing its anchoredPosition, either from drags and
 * the glide after them or from a normalized position set by code. Both paths keep the content's
 * low edge within the same limits and raise onValueChanged only when the normalized position
 * really changed. Drags feed velocity_, which Update uses up once the finger is lifted. Box
 * comparisons assume that the content is a direct child of the view, as its place is relative to
 * its parent's pivot.
 */
#include "host/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "host/core/Engine.h"
#include "host/ui/Canvas.h"

namespace host {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// The distance the content can travel: 500 in a view of 200 gives 300, and content that fits gives
// 0.
glm::vec2 ScrollRect::Range() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return glm::vec2(0.0f);
  return glm::max(c->Size() - v->Size(), glm::vec2(0.0f));
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return glm::vec2(0.0f);
  const UiRect inView = c->RectInParent();
  const UiRect view = v->Rect();
  const glm::vec2 range = Range();
  glm::vec2 n{0.0f};
  for (int i = 0; i < 2; ++i) {
    // 0 means the low edges (left or bottom) meet, 1 the high edges. With a range of 300, content
    // whose low edge lies 75 below the view's gives 0.25; without a range the answer is 0, which
    // avoids a division by zero.
    n[i] =
        range[i] > 0.0f ? std::clamp((view.min[i] - inView.min[i]) / range[i], 0.0f, 1.0f) : 0.0f;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  const glm::vec2 before = NormalizedPosition();
  const UiRect inView = c->RectInParent();
  const UiRect view = v->Rect();
  const glm::vec2 range = Range();
  for (int i = 0; i < 2; ++i) {
    const float wanted = view.min[i] - std::clamp(position[i], 0.0f, 1.0f) * range[i];
    // Shifting by the difference works for any anchors and pivot, since anchoredPosition moves the
    // box one to one.
    c->anchoredPosition[i] += wanted - inView.min[i];
  }
  if (NormalizedPosition() != before) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({NormalizedPosition().x, y});
}

// A locked axis gets no movement but is still clamped. Where the range is 0 both limits are equal,
// so the content's low edge is held on the view's.
void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  const glm::vec2 before = NormalizedPosition();
  const UiRect view = v->Rect();
  const glm::vec2 range = Range();
  const UiRect inView = c->RectInParent();
  for (int i = 0; i < 2; ++i) {
    // The content's low edge stays between view.min - range and view.min.
    const float lo = view.min[i] - range[i], hi = view.min[i];
    const float target = std::clamp(inView.min[i] + delta[i], lo, hi);
    c->anchoredPosition[i] += target - inView.min[i];
  }
  if (NormalizedPosition() != before) onValueChanged.Invoke(NormalizedPosition());
}

// Pointer deltas are in screen pixels: at a scale factor of 2, a 10 pixel move is 5 UI units.
// Without a canvas they count as equal.
float ScrollRect::UiPerPixel() const {
  auto* rt = GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  return canvas ? 1.0f / canvas->ScaleFactor() : 1.0f;
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
  dragging_ = true;
  // Touching stops a running glide at once.
  velocity_ = glm::vec2(0.0f);
  lastDelta_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  const glm::vec2 delta = e.delta * UiPerPixel();
  MoveContent(delta);
  const float dt = GetEngine().Clock().UnscaledDeltaTime();
  // Averages the new speed with the old to smooth jitter: from rest, 10 units in 0.02 s is 500 per
  // second and gives 250. A zero frame time is skipped, as it would divide by zero.
  if (dt > 0.0f) velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
  lastDragTime_ = GetEngine().Clock().UnscaledTime();
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
  dragging_ = false;
  // A finger that rested before lifting does not fling.
  if (GetEngine().Clock().UnscaledTime() - lastDragTime_ > 0.1f) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::Update() {
  if (dragging_ || velocity_ == glm::vec2(0.0f)) return;
  const float dt = GetEngine().Clock().UnscaledDeltaTime();
  const glm::vec2 before = NormalizedPosition();
  MoveContent(velocity_ * dt);
  // The rate is the share of speed left after one second, so the slowdown does not depend on frame
  // rate: a rate of 0.25 halves the speed in half a second.
  velocity_ *= std::pow(decelerationRate, dt);
  // Multiplying alone would never reach zero, so a glide below 1 unit per second is ended here.
  if (glm::length(velocity_) < 1.0f) velocity_ = glm::vec2(0.0f);
  // Stopped at an end: no glide into it.
  if (NormalizedPosition() == before) velocity_ = glm::vec2(0.0f);
}

}  // namespace host
