#pragma once
// A scroll view: its `content` (a child of the viewport, its own element by default) is dragged
// horizontally and/or vertically within the viewport's box, never past its ends, and glides on
// after a fling, slowing down. The normalised position runs 0..1: left to right, bottom to top.

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/ui/PointerHandler.h"
#include "host/ui/RectTransform.h"

namespace host {

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  /// The visible box; the scroll view's own element when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  /// Fraction of the glide speed kept after one second.
  float decelerationRate = 0.135f;
  Listeners<glm::vec2> onValueChanged;

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }

  void Update() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  RectTransform* View() const;
  /// How far the content can move on each axis (never negative).
  glm::vec2 Range() const;
  /// Moves the content by `delta` UI units, kept within its ends.
  void MoveContent(glm::vec2 delta);
  float UiPerPixel() const;
  bool dragging_ = false;
  glm::vec2 velocity_{0.0f};  // UI units per second
  glm::vec2 lastDelta_{0.0f};
  float lastDragTime_ = 0.0f;
};

}  // namespace host
