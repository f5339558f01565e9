#pragma once
// Pointer routing, in the Input phase of every frame (right after the platform's input). What a
// finger touches is host::Pick's answer (Pick.h): UI first, then 2D shapes, then 3D boxes.
//
// A finger that goes down on a touch-catching UI picture goes to the nearest PointerHandler at
// or above that picture — or to nothing, when there is none: the picture still shields what lies
// behind it. Otherwise the first finger (the pointer) goes to the world object of the 2D shape
// under it, when a component of that object answers a world pointer call: the object receives
// "OnMouseDown" when the pointer goes down on it, "OnMouseDrag" every frame while it is held after
// that, and "OnMouseUp" when it is released, wherever that is ("OnMouseUpAsButton" too when
// released over it) — by name, to the components that answer them, with the finger's id as the
// int argument (a handler that takes none is called all the same). While one finger holds a
// world object, other fingers reach no world object: the one that took it keeps it until it is
// lifted.
//
// A finger taken either way is claimed on Input from the frame it goes down until the frame it
// ends, both included; the scene's own touch readers read Input::UnclaimedTouches(). A finger on
// a shape nobody answers (a trigger area), on a 3D box or on nothing is left unclaimed.

#include <vector>

#include <glm/glm.hpp>

#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/ui/PointerHandler.h"

namespace host {

/// The engine makes it at start. It asks host::Pick what a finger touches; it walks no scene of
/// its own.
class PointerRouter {
 public:
  explicit PointerRouter(Engine& engine);
  ~PointerRouter();
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  /// A press that moves further than this (pixels) inside a scroll view scrolls it instead.
  float dragThreshold = 12.0f;

  /// The topmost touch-catching UI picture (a Graphic) at a screen point, or null (PickUi).
  Component* RaycastUi(glm::vec2 screen) const;
  /// Whether that finger went down on UI (and is still down).
  bool IsOverUi(int fingerId) const;

  /// The focused text field (keyboard entry); a press elsewhere takes the focus away.
  void SetFocus(PointerHandler* handler);
  void ClearFocus(PointerHandler* handler);

  void Route();

 private:
  struct Press {
    int fingerId = 0;
    Ref<Component> handler;  // UI press (empty: a shielding picture, or a world press)
    bool ui = false;
    Ref<GameObject> world;
    glm::vec2 pressPosition{0.0f};
    bool handedToDrag = false;
  };
  Component* HandlerFor(Component* hit) const;
  Component* DragTakerAbove(Component* handler) const;
  void Began(const Touch& touch);
  void Held(const Touch& touch, Press& press);
  void Ended(const Touch& touch, Press& press, bool canceled);

  Engine& engine_;
  HookId hook_ = 0;
  std::vector<Press> presses_;
  Ref<Component> focus_;
};

}  // namespace host
