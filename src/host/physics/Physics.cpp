/*
 * Finds overlaps between 3D boxes and tells their objects when they enter, stay in or leave a
 * trigger, and answers raycasts against the same boxes. Boxes register when enabled and unregister
 * when disabled. Once per frame Step tests the pairs, compares them with those kept in touching_
 * from the previous step, and sends the messages. While a message runs, the file-wide current
 * contact tells its receiver which boxes met.
 */
#include "host/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"

namespace host {

namespace {

/// Entry distance of `ray` (world) into the collider's box, or a negative value for a miss.
float Intersect(const BoxCollider& box, const Ray& ray) {
  const glm::mat4 world = box.Object().WorldMatrix();
  // Working in the box's own space turns a rotated box into an axis-aligned one. The direction is
  // transformed with w = 0, so translation leaves it alone, and it is not normalised, which keeps
  // t valid in the world.
  const glm::mat4 inverse = glm::inverse(world);
  const glm::vec3 o = glm::vec3(inverse * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 d = glm::vec3(inverse * glm::vec4(ray.direction, 0.0f));
  const glm::vec3 lo = box.center - box.size * 0.5f;
  const glm::vec3 hi = box.center + box.size * 0.5f;
  // Starting at 0 makes a ray that begins inside the box hit at 0 and a box behind the origin
  // miss. For a unit box at the origin, a ray from z = -5 along +z enters at 4.5 and leaves at
  // 5.5.
  float tMin = 0.0f;
  float tMax = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces: dividing would blow up, so the origin must already lie
    // between them.
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return -1.0f;
      continue;
    }
    float t0 = (lo[axis] - o[axis]) / d[axis];
    float t1 = (hi[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return -1.0f;
  }
  // tMin is in the box's parameter, which is the world parameter too (affine map of the ray).
  return tMin;
}

/// A box in world space: centre, unit axes and half extents along them.
struct WorldBox {
  glm::vec3 centre;
  glm::vec3 axis[3];
  glm::vec3 half;
  glm::vec3 reach;  // half extents of the axis-aligned box around it
};

WorldBox ToWorld(const BoxCollider& box) {
  const glm::mat4 m = box.Object().WorldMatrix();
  WorldBox w;
  w.centre = glm::vec3(m * glm::vec4(box.center, 1.0f));
  const glm::vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 column(m[i]);
    const float length = glm::length(column);
    // An axis scaled to zero has no direction left; a unit axis stands in and its half extent
    // becomes 0, leaving a flat box.
    w.axis[i] = length > 1e-12f ? column / length : units[i];
    w.half[i] = std::abs(box.size[i]) * 0.5f * length;
  }
  for (int k = 0; k < 3; ++k) {
    w.reach[k] = 0.0f;
    // Sums each axis's share along k: half extents of 1 and 1 turned 45 degrees about z reach
    // about 1.41 in x.
    for (int i = 0; i < 3; ++i) w.reach[k] += std::abs(w.axis[i][k]) * w.half[i];
  }
  return w;
}

/// Separating axis test of two turned boxes: their six face normals and nine edge crossings.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
  const glm::vec3 d = b.centre - a.centre;
  for (int k = 0; k < 3; ++k) {
    if (std::abs(d[k]) > a.reach[k] + b.reach[k]) return false;  // the cheap test first
  }
  auto separated = [&](glm::vec3 l) {
    const float length = glm::length(l);
    if (length < 1e-6f) return false;  // parallel edges: their faces decide
    l /= length;
    float ra = 0.0f, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += std::abs(glm::dot(a.axis[i], l)) * a.half[i];
      rb += std::abs(glm::dot(b.axis[i], l)) * b.half[i];
    }
    // Strictly greater, so boxes that just touch overlap: two unit boxes with centres 1 apart give
    // 1 > 1, not separated.
    return std::abs(glm::dot(d, l)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(a.axis[i]) || separated(b.axis[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(glm::cross(a.axis[i], b.axis[j]))) return false;
    }
  }
  return true;
}

Physics3D::Contact current;

}  // namespace

bool Overlaps(const BoxCollider& a, const BoxCollider& b) {
  return BoxesOverlap(ToWorld(a), ToWorld(b));
}

void BoxCollider::OnEnable() {
  GetEngine().Service<Physics3D>().Add(*this);
}
void BoxCollider::OnDisable() {
  GetEngine().Service<Physics3D>().Remove(*this);
}

Physics3D::Physics3D(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddFrameHook(FramePhase::AnimationPhysics, [this] { Step(); });
}

Physics3D::~Physics3D() {
  // The hook's lambda holds this object's pointer, so it must not outlive it.
  engine_.RemoveFrameHook(hook_);
}

// The reference is to shared state that changes with the next message; a receiver that needs the
// contact later must copy it.
const Physics3D::Contact& Physics3D::CurrentContact() {
  return current;
}

void Physics3D::Step() {
  const std::vector<BoxCollider*> all = boxes_.Ordered(engine_);
  std::vector<WorldBox> world;
  world.reserve(all.size());
  // Each box is converted once, and all pairs are tested before any message goes out, so a handler
  // that moves a box affects only later steps.
  for (const BoxCollider* box : all) world.push_back(ToWorld(*box));
  std::vector<Pair> now;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
      if (&all[i]->Object() == &all[j]->Object()) continue;
      // Pairs hold refs rather than pointers because a handler may destroy a box before its pair
      // is delivered.
      if (BoxesOverlap(world[i], world[j])) now.push_back({all[i]->GetRef(), all[j]->GetRef()});
    }
  }
  // A box counts while it is still registered: a call earlier in this pass may have disabled it.
  auto live = [](const Ref<Component>& ref) -> BoxCollider* {
    auto* box = static_cast<BoxCollider*>(ref.Get());
    return box && box->IsActiveAndEnabled() ? box : nullptr;
  };
  // Compares the sides in order, so it relies on Ordered listing two boxes in the same relative
  // order from step to step.
  auto same = [](const Pair& x, const Pair& y) { return x.a.SameAs(y.a) && x.b.SameAs(y.b); };
  auto deliver = [&](const Pair& p, const char* name, bool leaving) {
    BoxCollider* a = live(p.a);
    BoxCollider* b = live(p.b);
    const Contact saved = current;
    if (a && b) {
      // Copied before the first message, whose handler may retag or destroy either object.
      const std::string aTag = a->Object().tag, bTag = b->Object().tag;
      current = {a, b};
      SendIfHandled(a->Object(), name, Value(bTag));
      // The first handler may have switched off either box, so both are looked up again.
      a = live(p.a);
      b = live(p.b);
      if (a && b) {
        current = {b, a};
        SendIfHandled(b->Object(), name, Value(aTag));
      } else if (leaving && b) {
        current = {b, nullptr};
        SendIfHandled(b->Object(), name, Value(aTag));
      }
    } else if (leaving && (a || b)) {
      // One side went away or was switched off: the other hears that it left.
      BoxCollider* alive = a ? a : b;
      auto* gone = static_cast<BoxCollider*>((a ? p.b : p.a).Get());
      current = {alive, gone};
      // A box that is only disabled still supplies its tag; one that no longer exists gives an
      // empty string.
      SendIfHandled(alive->Object(), name, Value(gone ? gone->Object().tag : std::string()));
    }
    // Puts back the outer contact, so none outlasts its message.
    current = saved;
  };
  const std::vector<Pair> before = std::move(touching_);
  touching_ = now;
  // Exits go out before enters and stays. A pair only in before has left, one only in now has
  // entered, and one in both stays.
  for (const Pair& p : before) {
    if (std::none_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); })) {
      deliver(p, "OnTriggerExit", true);
    }
  }
  for (const Pair& p : now) {
    const bool was =
        std::any_of(before.begin(), before.end(), [&](const Pair& q) { return same(p, q); });
    deliver(p, was ? "OnTriggerStay" : "OnTriggerEnter", false);
  }
}

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                        std::uint32_t layerMask) {
  hit = {};
  bool found = false;
  for (BoxCollider* box : boxes_.Ordered(engine_)) {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined. Layer 3 tests
    // mask bit 8.
    if (box->layer < 0 || box->layer > 31) continue;
    if ((layerMask & (1u << box->layer)) == 0) continue;
    const float t = Intersect(*box, ray);
    if (t < 0.0f || t > maxDistance) continue;
    // Strictly nearer wins, so the earlier box in the order keeps a tie. Triggers are hit like
    // other boxes.
    if (!found || t < hit.distance) {
      found = true;
      hit = {box, t, ray.At(t)};
    }
  }
  return found;
}

bool Physics::Raycast(Engine& engine, const Ray& ray, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
  return engine.Service<Physics3D>().Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace host
