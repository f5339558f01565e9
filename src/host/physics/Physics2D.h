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
// Shapes also make world objects touchable: see PointerRouter.

#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Engine.h"

namespace host {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  glm::vec2 offset{0.0f};
  void Awake() override;
  /// Whether a world point (its x and y) lies inside.
  virtual bool OverlapPoint(glm::vec2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};
  bool OverlapPoint(glm::vec2 world) const override;
  /// The four corners in the world plane.
  void Corners(glm::vec2 out[4]) const;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(glm::vec2 world) const override;
  glm::vec2 WorldCenter() const;
  float WorldRadius() const;
};

bool Overlaps(const Collider2D& a, const Collider2D& b);

/// Calls `name` on every component of `object` that answers it, silently otherwise.
bool SendIfHandled(GameObject& object, std::string_view name, const Value& arg = {});

class Physics2D {
 public:
  struct Contact {
    Collider2D* self = nullptr;
    Collider2D* other = nullptr;
  };

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The topmost shape (nearest the camera along -z, then last in the hierarchy) at a world
  /// point; null when none. Triggers count too.
  Collider2D* OverlapPoint(glm::vec2 world) const;
  /// Valid only inside a trigger call: the receiving shape and the other one.
  static const Contact& CurrentContact();
  /// Runs the trigger tests now (the engine does it every frame).
  void Step();

 private:
  std::vector<Collider2D*> Colliders() const;
  struct Pair {
    Ref<Component> a, b;
  };
  Engine& engine_;
  HookId hook_ = 0;
  std::vector<Pair> touching_;
};

}  // namespace host
