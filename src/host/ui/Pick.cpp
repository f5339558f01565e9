/*
 * Tries the UI, then 2D shapes, then 3D boxes, returning at the first hit, so a later test runs
 * only when the earlier ones missed. The result carries bare pointers, and `kind` tells which one
 * Object() may follow.
 */
#include "host/ui/Pick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/render/RenderSystem.h"
#include "host/render/RenderView.h"
#include "host/render/ScreenLayer.h"

namespace host {

GameObject* Picked::Object() const {
  switch (kind) {
    case Kind::Ui:
      return &ui->Object();
    case Kind::Shape:
      return &shape->Object();
    case Kind::Box:
      return &box.collider->Object();
    case Kind::Nothing:
      break;
  }
  return nullptr;
}

Component* PickUi(Engine& engine, glm::vec2 screen) {
  std::vector<ScreenLayer*> layers = engine.Service<RenderSystem>().TopLayers();
  // Stable, so layers with equal sortingOrder keep the order TopLayers gave them.
  std::stable_sort(layers.begin(), layers.end(), [](const ScreenLayer* a, const ScreenLayer* b) {
    return a->sortingOrder > b->sortingOrder;
  });
  for (ScreenLayer* layer : layers) {
    if (Component* hit = layer->Raycast(screen)) return hit;
  }
  return nullptr;
}

Picked Pick(Engine& engine, glm::vec2 screen, const RenderView* view) {
  Picked out;
  if (Component* ui = PickUi(engine, screen)) {
    out.kind = Picked::Kind::Ui;
    out.ui = ui;
    return out;
  }
  if (!view) view = engine.Service<RenderSystem>().MainView();
  if (!view) return out;
  const Ray ray = view->ScreenPointToRay(screen);
  glm::vec3 onPlane = ray.origin;
  // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z = 0.5, t is 20. A ray
  // almost parallel to the plane would divide by nearly zero, so it keeps its origin.
  if (!view->View().orthographic && std::abs(ray.direction.z) > 1e-6f) {
    onPlane = ray.At(-ray.origin.z / ray.direction.z);
  }
  if (Collider2D* shape = engine.Service<Physics2D>().OverlapPoint(glm::vec2(onPlane))) {
    out.kind = Picked::Kind::Shape;
    out.shape = shape;
    return out;
  }
  if (Physics::Raycast(engine, ray, out.box)) out.kind = Picked::Kind::Box;
  return out;
}

}  // namespace host
