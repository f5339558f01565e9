#include "host/physics/Physics.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace host {

namespace {

/// Entry distance of `ray` (world) into the collider's box, or a negative value for a miss.
float Intersect(const BoxCollider& box, const Ray& ray) {
  const glm::mat4 world = box.Object().WorldMatrix();
  const glm::mat4 inverse = glm::inverse(world);
  const glm::vec3 o = glm::vec3(inverse * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 d = glm::vec3(inverse * glm::vec4(ray.direction, 0.0f));
  const glm::vec3 lo = box.center - box.size * 0.5f;
  const glm::vec3 hi = box.center + box.size * 0.5f;
  float tMin = 0.0f;
  float tMax = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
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

}  // namespace

void BoxCollider::OnEnable() {
  GetEngine().Service<Physics3D>().Add(*this);
}
void BoxCollider::OnDisable() {
  GetEngine().Service<Physics3D>().Remove(*this);
}

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                        std::uint32_t layerMask) {
  hit = {};
  bool found = false;
  for (BoxCollider* box : boxes_.Ordered(engine_)) {
    if (box->layer < 0 || box->layer > 31) continue;
    if ((layerMask & (1u << box->layer)) == 0) continue;
    const float t = Intersect(*box, ray);
    if (t < 0.0f || t > maxDistance) continue;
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
