/*
 * Draws a tree of UI objects into a draw list and finds which picture a touch hits. DrawLayer
 * walks depth first, parents before children, passing scale and clip down; Raycast walks the same
 * tree backwards, so what was drawn last is found first. Both rely on ScaleFactor, which derives
 * from the pixel size of the camera or screen. The functions at the end build canvas and element
 * objects with their layout boxes.
 */
#include "host/ui/Canvas.h"

#include <cmath>
#include <functional>

#include "host/core/Engine.h"
#include "host/os/OsDevice.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"

namespace host {

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

bool Canvas::IsRoot() const {
  for (const GameObject* o = Object().Parent(); o; o = o->Parent()) {
    if (o->GetComponent<Canvas>()) return false;
  }
  return true;
}

Camera* Canvas::GetCamera() const {
  // In camera mode with no camera set this is null too, so the canvas then counts as an overlay
  // and takes the screen's size.
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

RenderView* Canvas::DrawnBy() const {
  return GetCamera();
}

void Canvas::DrawLayer(DrawList& list, const RenderView* view) {
  UiDrawContext base;
  base.list = &list;
  base.scale = ScaleFactor();
  base.pixelHeight = PixelSize().y;
  // The context is passed by value, so a clip set here reaches this object's descendants but not
  // its siblings.
  std::function<void(GameObject&, UiDrawContext)> visit = [&](GameObject& o, UiDrawContext ctx) {
    if (!o.ActiveSelf() || o.DestroyRequested()) return;
    // Laid out before the children are visited, so they draw at their new places in this same
    // frame.
    if (auto* group = o.GetComponent<VerticalLayoutGroup>(); group && group->Enabled()) {
      group->Apply();
    }
    // Culling skips only this object's own pictures; its children are still visited and judged by
    // their own layers.
    if (!view || view->DrawsLayer(o.layer)) {
      for (const auto& c : o.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) g->Draw(ctx);
      }
    }
    // Handled after the object's own pictures, so a mask clips its children but not itself.
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
      if (auto* rt = o.GetComponent<RectTransform>()) {
        glm::vec2 corners[4];
        rt->CanvasCorners(corners);
        glm::vec2 lo = ctx.ToPixels(corners[0]), hi = lo;
        for (const glm::vec2& c : corners) {
          const glm::vec2 p = ctx.ToPixels(c);
          lo = glm::min(lo, p);
          hi = glm::max(hi, p);
        }
        // Rounded outwards to keep partly covered pixels: x from 10.4 to 20.2 gives left 10 and
        // width 21 - 10 = 11.
        glm::ivec4 r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
        r.z = static_cast<int>(std::ceil(hi.x)) - r.x;
        r.w = static_cast<int>(std::ceil(hi.y)) - r.y;
        if (ctx.clip) {  // intersect with the clip already in force
          const int x0 = std::max(r.x, ctx.clipRect.x), y0 = std::max(r.y, ctx.clipRect.y);
          const int x1 = std::min(r.x + r.z, ctx.clipRect.x + ctx.clipRect.z);
          const int y1 = std::min(r.y + r.w, ctx.clipRect.y + ctx.clipRect.w);
          // Boxes that don't meet give size 0, not a negative one: 0..100 against 150..250 gives
          // x0 = 150, x1 = 100, width 0. The clip stays on, with an empty box.
          r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        ctx.clip = true;
        ctx.clipRect = r;
      }
    }
    for (const auto& child : o.Children()) visit(*child, ctx);
  };
  visit(Object(), base);
}

Component* Canvas::Raycast(glm::vec2 screen) {
  const glm::vec2 point = ScreenToCanvas(screen);
  // Drawing order is depth first, children after their parent: search it backwards. What a mask
  // clips away is not drawn there, so it catches nothing there either.
  std::function<Graphic*(GameObject&)> hit = [&](GameObject& o) -> Graphic* {
    if (!o.ActiveSelf() || o.DestroyRequested()) return nullptr;
    const auto* mask = o.GetComponent<RectMask>();
    const auto* maskBox = mask && mask->Enabled() ? o.GetComponent<RectTransform>() : nullptr;
    // A point outside the mask rules out the whole subtree, yet the object's own pictures are
    // still tested below.
    if (!maskBox || maskBox->ContainsCanvasPoint(point)) {
      const auto& children = o.Children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Graphic* g = hit(**it)) return g;
      }
    }
    const auto& components = o.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
      auto* g = dynamic_cast<Graphic*>(it->get());
      if (!g || !g->Enabled() || !g->raycastTarget) continue;
      RectTransform* rt = g->Rect();
      if (rt && rt->ContainsCanvasPoint(point)) return g;
    }
    return nullptr;
  };
  return hit(Object());
}

glm::vec2 Canvas::PixelSize() const {
  if (Camera* camera = GetCamera()) return camera->PixelSize();
  const ScreenInfo screen = GetEngine().Os().Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::ScaleFactor() const {
  const glm::vec2 px = PixelSize();
  // Without a positive size on both sides the ratios and logarithms below have no usable value, so
  // the scale falls back to 1 and Size() never divides by zero.
  if (px.x <= 0.0f || px.y <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  const float w = std::log2(px.x / referenceResolution.x);
  const float h = std::log2(px.y / referenceResolution.y);
  const float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms gives the geometric mean. For 540 × 1920 pixels against 1080 × 1920, w =
  // -1 and h = 0; a match of 0.5 gives 2^-0.5, about 0.71.
  return std::exp2(w + (h - w) * m);
}

glm::vec2 Canvas::Size() const {
  return PixelSize() / ScaleFactor();
}

GameObject& CreateCanvas(Engine& engine, std::string name) {
  GameObject& object = engine.CreateObject(std::move(name));
  object.layer = GameObject::kUiLayer;
  // Added before the Canvas, whose Awake adds a box only when it finds none.
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>();
  return object;
}

GameObject& CreateUiElement(Engine& engine, std::string name, GameObject& parent) {
  GameObject& object = engine.CreateObject(std::move(name), &parent);
  object.layer = parent.layer;
  object.AddComponent<RectTransform>();
  return object;
}

GameObject& CreateUiElement(Engine& engine, std::string name, GameObject& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
  GameObject& object = CreateUiElement(engine, std::move(name), parent);
  object.GetComponent<RectTransform>()->Place(anchor, position, size);
  return object;
}

}  // namespace host
