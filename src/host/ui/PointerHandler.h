#pragma once
// What UI controls receive from pointer routing. Positions are screen pixels, origin bottom left.

#include <glm/glm.hpp>

namespace host {

struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
};

/// Mixed into a UI component that answers touches. A touch that goes down on a touch-catching
/// picture goes to the nearest handler at or above it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Every frame the finger moved while held (for handlers that take drags, or once a drag
  /// was handed to them).
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the handler it went down on, without the drag having been handed away.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Takes drags itself (sliders, scroll views); a press on a control inside a scroll view that
  /// moves further than a few pixels is handed to the scroll view.
  virtual bool TakesDrags() const { return false; }
  /// Whether it answers touches now (a control that is not interactable lets them fall to its
  /// picture, which still catches them).
  virtual bool Interactable() const { return true; }
  /// Keyboard focus ends (a touch elsewhere).
  virtual void OnDeselect() {}
};

}  // namespace host
