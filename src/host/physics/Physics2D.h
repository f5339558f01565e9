#pragma once
// 2D collision shapes and trigger areas.
//
// Shapes lie in the world x-y plane of their object (offset, size and radius scaled and turned
// with it). Every frame, in the AnimationPhysics phase, each pair of enabled shapes of active
// objects where at least one is a trigger is tested; the objects of a pair that begins to
// overlap receive "OnTriggerEnter2D", each frame they still overlap "OnTriggerStay2D", and when
// they part (or one goes away) "OnTriggerExit2D" — by name, with the other object's tag as the
// text argument; Physics2D::CurrentContact() gives the shapes while the call runs. An object
// without such a handler hears nothing (and no missing-receiver error is written).
//
// Shapes (Collider2D.h) register while enabled and active; the engine makes Physics2D at start.
// Shapes also make world objects touchable: see host::Pick (ui/Pick.h) and PointerRouter.

#include <vector>

#include <glm/glm.hpp>

#include "host/core/Engine.h"
#include "host/core/internal/HierarchyList.h"

namespace host {

class Collider2D;

class Physics2D {
 public:
  struct Contact {
    Collider2D* self = nullptr;
    Collider2D* other = nullptr;
  };

  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The topmost shape (nearest the camera along -z, then last in the hierarchy) at a world
  /// point; null when none. Triggers count too.
  Collider2D* OverlapPoint(glm::vec2 world);
  /// The object of that shape, or null.
  GameObject* ObjectAt(glm::vec2 world);
  /// Valid only inside a trigger call: the receiving shape and the other one.
  static const Contact& CurrentContact();
  /// Runs the trigger tests now (the engine does it every frame).
  void Step();

  // Registration, by the shapes while they are enabled and active.
  void Add(Collider2D& collider) { colliders_.Add(collider); }
  void Remove(Collider2D& collider) { colliders_.Remove(collider); }

 private:
  struct Pair {
    Ref<Component> a, b;
  };
  Engine& engine_;
  HookId hook_ = 0;
  std::vector<Pair> touching_;
  HierarchyList<Collider2D> colliders_;
};

}  // namespace host
