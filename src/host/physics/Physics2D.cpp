/*
 * Answers point queries and sends trigger messages for 2D shapes placed by their objects' world
 * matrices. Shapes add themselves to the Physics2D service when enabled, and its frame hook runs
 * Step in the AnimationPhysics phase. Step collects the overlapping pairs, compares them with the
 * previous step's, and delivers exits before enters and stays. Pairs hold references instead of
 * pointers, so a shape that went away between steps or during a handler is noticed before it is
 * used.
 */
#include "host/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "host/physics/Collider2D.h"

namespace host {

namespace {
Physics2D::Contact current;

// Only the object's x-y plane is inverted, so a shape whose object is flattened along z (a z
// scale of 0, as 2D pieces often are) still answers for its points.
glm::vec2 ToLocal(const GameObject& o, glm::vec2 world) {
  const glm::mat4 m = o.WorldMatrix();
  const glm::mat2 plane{glm::vec2(m[0]), glm::vec2(m[1])};
  // A plane squashed to a line or a point has no inverse; the huge coordinates returned instead
  // fall outside a box of ordinary size.
  if (std::abs(glm::determinant(plane)) < 1e-12f)
    return glm::vec2(std::numeric_limits<float>::max());
  return glm::inverse(plane) * (world - glm::vec2(m[3]));
}

// Separating axis test of two convex polygons of four corners.
bool PolygonsOverlap(const glm::vec2 a[4], const glm::vec2 b[4]) {
  for (const glm::vec2* poly : {a, b}) {
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 e = poly[(i + 1) % 4] - poly[i];
      // The axis isn't normalised: both shapes are projected on the same one, so its length
      // doesn't change which span comes first.
      const glm::vec2 axis{-e.y, e.x};
      float minA = 1e30f, maxA = -1e30f, minB = 1e30f, maxB = -1e30f;
      for (int k = 0; k < 4; ++k) {
        const float pa = glm::dot(a[k], axis), pb = glm::dot(b[k], axis);
        minA = std::min(minA, pa);
        maxA = std::max(maxA, pa);
        minB = std::min(minB, pb);
        maxB = std::max(maxB, pb);
      }
      // One gap proves the shapes apart. The comparison is strict, so spans 0..1 and 1..2 count as
      // overlapping.
      if (maxA < minB || maxB < minA) return false;
    }
  }
  return true;
}

bool CircleBox(const CircleCollider2D& c, const BoxCollider2D& b) {
  glm::vec2 corners[4];
  b.Corners(corners);
  const glm::vec2 p = c.WorldCenter();
  // The edge tests below would miss a small circle lying wholly inside the box, so its centre is
  // tested first.
  if (b.OverlapPoint(p)) return true;
  const float r = c.WorldRadius();
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = corners[i], e = corners[(i + 1) % 4] - a;
    // Finds the edge's nearest point to the centre. For an edge from (0,0) to (4,0) and a centre
    // at (6,1), 24/16 = 1.5 is clamped to 1, giving the end (4,0). The floor under the divisor
    // keeps an edge of zero length from dividing by zero.
    const float t = std::clamp(glm::dot(p - a, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
    if (glm::length(p - (a + e * t)) <= r) return true;
  }
  return false;
}
}  // namespace

void Collider2D::OnEnable() {
  GetEngine().Service<Physics2D>().Add(*this);
}
void Collider2D::OnDisable() {
  GetEngine().Service<Physics2D>().Remove(*this);
}

bool BoxCollider2D::OverlapPoint(glm::vec2 world) const {
  // The offset is in the object's own units, so it is subtracted after the conversion, not from
  // the world point.
  const glm::vec2 local = ToLocal(Object(), world) - offset;
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void BoxCollider2D::Corners(glm::vec2 out[4]) const {
  const glm::mat4 m = Object().WorldMatrix();
  const glm::vec2 h = size * 0.5f;
  // The corners run around the outline, since the overlap tests join each to the next as an edge;
  // another order would give them diagonals.
  const glm::vec2 local[4] = {offset - h, offset + glm::vec2(-h.x, h.y), offset + h,
                              offset + glm::vec2(h.x, -h.y)};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
}

glm::vec2 CircleCollider2D::WorldCenter() const {
  return glm::vec2(Object().WorldMatrix() * glm::vec4(offset, 0.0f, 1.0f));
}

float CircleCollider2D::WorldRadius() const {
  const glm::mat4 m = Object().WorldMatrix();
  // A circle stays round under uneven scaling and takes the larger factor: radius 0.5 scaled by 2
  // and 3 becomes 1.5.
  return radius * std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
}

bool CircleCollider2D::OverlapPoint(glm::vec2 world) const {
  return glm::length(world - WorldCenter()) <= WorldRadius();
}

bool Overlaps(const Collider2D& a, const Collider2D& b) {
  auto* ba = dynamic_cast<const BoxCollider2D*>(&a);
  auto* bb = dynamic_cast<const BoxCollider2D*>(&b);
  auto* ca = dynamic_cast<const CircleCollider2D*>(&a);
  auto* cb = dynamic_cast<const CircleCollider2D*>(&b);
  if (ba && bb) {
    glm::vec2 pa[4], pb[4];
    ba->Corners(pa);
    bb->Corners(pb);
    return PolygonsOverlap(pa, pb);
  }
  if (ca && cb)
    return glm::length(ca->WorldCenter() - cb->WorldCenter()) <=
           ca->WorldRadius() + cb->WorldRadius();
  if (ca && bb) return CircleBox(*ca, *bb);
  if (ba && cb) return CircleBox(*cb, *ba);
  // A further shape type overlaps nothing until its pairings are added above.
  return false;
}

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddFrameHook(FramePhase::AnimationPhysics, [this] { Step(); });
}

Physics2D::~Physics2D() {
  // The hook captures this object's address, so it must not outlive it.
  engine_.RemoveFrameHook(hook_);
}

const Physics2D::Contact& Physics2D::CurrentContact() {
  return current;
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 world) {
  Collider2D* best = nullptr;
  float bestZ = 0.0f;
  for (Collider2D* c : colliders_.Ordered(engine_)) {
    if (!c->OverlapPoint(world)) continue;
    const float z = c->Object().WorldPosition().z;
    // The lowest z wins, and at equal z the later shape in the ordered list does.
    if (!best || z <= bestZ) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

GameObject* Physics2D::ObjectAt(glm::vec2 world) {
  Collider2D* collider = OverlapPoint(world);
  return collider ? &collider->Object() : nullptr;
}

void Physics2D::Step() {
  const std::vector<Collider2D*> all = colliders_.Ordered(engine_);
  std::vector<Pair> now;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
      if (&all[i]->Object() == &all[j]->Object()) continue;
      if (Overlaps(*all[i], *all[j])) now.push_back({all[i]->GetRef(), all[j]->GetRef()});
    }
  }
  auto same = [](const Pair& x, const Pair& y) { return x.a.SameAs(y.a) && x.b.SameAs(y.b); };
  auto deliver = [](const Pair& p, const char* name) {
    auto* a = static_cast<Collider2D*>(p.a.Get());
    auto* b = static_cast<Collider2D*>(p.b.Get());
    // Put back at the end, so a delivery nested inside a handler leaves the outer call's contact
    // as it was.
    const Contact saved = current;
    if (a && b) {
      GameObject& ao = a->Object();
      GameObject& bo = b->Object();
      // Both tags are copied first because the first handler may change a tag or destroy an
      // object.
      const std::string aTag = ao.tag, bTag = bo.tag;
      auto bRef = bo.GetRef();
      current = {a, b};
      SendIfHandled(ao, name, Value(bTag));
      // The first call may have destroyed or disabled the other side.
      if (bRef.Get() && p.b.Get() && p.a.Get()) {
        current = {b, a};
        SendIfHandled(bo, name, Value(aTag));
      }
    } else if (a || b) {
      // One side went away: the other hears that it left (with no tag to give).
      Collider2D* alive = a ? a : b;
      current = {alive, nullptr};
      SendIfHandled(alive->Object(), name, Value(std::string()));
    }
    current = saved;
  };
  const std::vector<Pair> before = touching_;
  // Stored before any handler runs, while the loops below use local lists that a nested step can't
  // alter.
  touching_ = now;
  for (const Pair& p : before) {
    if (std::none_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); })) {
      deliver(p, "OnTriggerExit2D");
    }
  }
  for (const Pair& p : now) {
    // A pair overlapping for three steps gets Enter, Stay, Stay, then Exit in the step that finds
    // it apart.
    const bool was =
        std::any_of(before.begin(), before.end(), [&](const Pair& q) { return same(p, q); });
    deliver(p, was ? "OnTriggerStay2D" : "OnTriggerEnter2D");
  }
}

}  // namespace host
