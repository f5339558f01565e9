#pragma once
// 3D trigger volumes and ray casts. A box collider is a box in its object's space (centre and
// size, turned, scaled and moved with the object); a ray cast finds the nearest box it enters.
//
// Every frame, in the AnimationPhysics phase (after the 2D trigger notices), each pair of
// enabled boxes of active objects on different objects, at least one of them a trigger, is
// tested (boxes that touch count as overlapping): the objects of a pair that begins to overlap
// receive "OnTriggerEnter", each frame they still overlap "OnTriggerStay", and when they part
// (or one is disabled or goes away) "OnTriggerExit" — by name, with the other object's tag as
// the text argument; Physics3D::CurrentContact() gives the two boxes while the call runs. A box
// disabled by an earlier call of the same pass hears nothing more in it. An object without
// such a handler hears nothing (and no missing-receiver error is written).

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Ray.h"
#include "host/core/internal/HierarchyList.h"

namespace host {

class BoxCollider : public Component {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  /// Trigger volumes report overlaps instead of stopping bodies; ray casts hit both kinds.
  bool isTrigger = true;
  /// Layer number 0..31; ray casts test it against their layer mask.
  int layer = 0;
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;  // valid within the calling frame
  float distance = 0.0f;            // world units along the ray
  glm::vec3 point{0.0f};
};

/// Whether two boxes overlap (touching counts), each turned, scaled and moved with its object.
bool Overlaps(const BoxCollider& a, const BoxCollider& b);

/// The box colliders of the scene, registered while enabled and active; made by the engine at
/// start. Physics::Raycast asks it; it runs the trigger pass every frame.
class Physics3D {
 public:
  struct Contact {
    BoxCollider* self = nullptr;
    BoxCollider* other = nullptr;  // null when the other box went away
  };

  explicit Physics3D(Engine& engine);
  ~Physics3D();
  Physics3D(const Physics3D&) = delete;
  Physics3D& operator=(const Physics3D&) = delete;

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask);
  /// Valid only inside a trigger call: the receiving box and the other one.
  static const Contact& CurrentContact();
  /// Runs the trigger pass now (the engine does it every frame).
  void Step();

  void Add(BoxCollider& box) { boxes_.Add(box); }
  void Remove(BoxCollider& box) { boxes_.Remove(box); }

 private:
  struct Pair {
    Ref<Component> a, b;
  };
  Engine& engine_;
  HookId hook_ = 0;
  std::vector<Pair> touching_;
  HierarchyList<BoxCollider> boxes_;
};

namespace Physics {

/// Layers every ray cast tests unless told otherwise: all but layer 2 ("Ignore Raycast").
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

/// The nearest enabled box collider of an active object that `ray` enters within `maxDistance`
/// (a ray starting inside a box hits it at distance 0). False when nothing is hit.
bool Raycast(Engine& engine, const Ray& ray, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(),
             std::uint32_t layerMask = kDefaultRaycastLayers);

}  // namespace Physics

}  // namespace host
