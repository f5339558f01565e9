#include "host/render/RenderSystem.h"

#include <algorithm>
#include <functional>

#include "host/os/RenderDevice.h"
#include "host/render/GuiOverlay.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectMask.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"

namespace host {

RenderSystem::RenderSystem() : engine_(Engine::Current()) {
  hook_ = engine_.AddFrameHook(FramePhase::Submit, [this] {
    if (drawFrames) DrawFrame();
  });
}

RenderSystem::~RenderSystem() {
  engine_.RemoveFrameHook(hook_);
}

RenderSystem::Scene RenderSystem::Collect() const {
  Scene scene;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.ActiveSelf() || o.DestroyRequested()) return;
    for (const auto& c : o.Components()) {
      if (!c->Enabled()) continue;
      if (auto* camera = dynamic_cast<Camera*>(c.get())) scene.cameras.push_back(camera);
      if (auto* r = dynamic_cast<WorldRenderer*>(c.get())) scene.renderers.push_back(r);
      if (auto* d = dynamic_cast<OverlayDrawer*>(c.get())) scene.drawers.push_back(d);
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsRoot()) {
        scene.canvases.push_back(canvas);
      }
    }
    for (const auto& child : o.Children()) visit(*child);
  };
  for (const auto& root : engine_.Roots()) visit(*root);
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::stable_sort(
      scene.canvases.begin(), scene.canvases.end(),
      [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::stable_sort(
      scene.drawers.begin(), scene.drawers.end(),
      [](const OverlayDrawer* a, const OverlayDrawer* b) { return a->guiDepth > b->guiDepth; });
  return scene;
}

void RenderSystem::AddCamera(const Scene& scene, Camera& camera, DrawList& list) const {
  if (camera.clearBackground) list.Clear(camera.backgroundColor);
  WorldView view;
  const glm::mat4 m = camera.Object().WorldMatrix();
  view.position = glm::vec3(m[3]);
  view.right = glm::normalize(glm::vec3(m[0]));
  view.up = glm::normalize(glm::vec3(m[1]));
  view.forward = glm::normalize(glm::vec3(m[2]));
  view.orthographic = camera.orthographic;
  view.halfHeight = camera.orthographic ? camera.orthographicSize
                                        : std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  view.targetSize = camera.PixelSize();
  view.nearClip = camera.nearClip;
  view.farClip = camera.farClip;
  struct Entry {
    WorldRenderer* renderer;
    float depth;
    std::size_t order;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < scene.renderers.size(); ++i) {
    WorldRenderer* r = scene.renderers[i];
    const int layer = r->Object().layer;
    if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
    const float depth = glm::dot(r->Object().WorldPosition() - view.position, view.forward);
    entries.push_back({r, depth, i});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    }
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  for (const Entry& e : entries) e.renderer->Draw(view, list);
  for (Canvas* canvas : scene.canvases) {
    if (canvas->GetCamera() == &camera) AddCanvas(*canvas, list, &camera);
  }
}

void RenderSystem::AddCanvas(Canvas& canvas, DrawList& list, const Camera* camera) const {
  UiDrawContext base;
  base.list = &list;
  base.scale = canvas.ScaleFactor();
  base.pixelHeight = canvas.PixelSize().y;
  std::function<void(GameObject&, UiDrawContext)> visit = [&](GameObject& o, UiDrawContext ctx) {
    if (!o.ActiveSelf() || o.DestroyRequested()) return;
    if (auto* group = o.GetComponent<VerticalLayoutGroup>(); group && group->Enabled()) {
      group->Apply();
    }
    const bool drawn =
        !camera || (o.layer >= 0 && o.layer < 32 && (camera->cullingMask & (1u << o.layer)) != 0);
    if (drawn) {
      for (const auto& c : o.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) g->Draw(ctx);
      }
    }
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
        glm::ivec4 r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)), 0, 0};
        r.z = static_cast<int>(std::ceil(hi.x)) - r.x;
        r.w = static_cast<int>(std::ceil(hi.y)) - r.y;
        if (ctx.clip) {  // intersect with the clip already in force
          const int x0 = std::max(r.x, ctx.clipRect.x), y0 = std::max(r.y, ctx.clipRect.y);
          const int x1 = std::min(r.x + r.z, ctx.clipRect.x + ctx.clipRect.z);
          const int y1 = std::min(r.y + r.w, ctx.clipRect.y + ctx.clipRect.w);
          r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        ctx.clip = true;
        ctx.clipRect = r;
      }
    }
    for (const auto& child : o.Children()) visit(*child, ctx);
  };
  visit(canvas.Object(), base);
}

DrawList RenderSystem::BuildScreenList() {
  Scene scene = Collect();
  DrawList list;
  bool cleared = false;
  for (Camera* camera : scene.cameras) {
    AddCamera(scene, *camera, list);
    cleared = cleared || camera->clearBackground;
  }
  if (!cleared) {
    // Nothing cleared the screen: start from black so no old frame shows through.
    DrawItem clear;
    clear.kind = DrawItem::Kind::Clear;
    clear.color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    list.items.insert(list.items.begin(), std::move(clear));
  }
  for (Canvas* canvas : scene.canvases) {
    if (!canvas->GetCamera()) AddCanvas(*canvas, list, nullptr);
  }
  GuiOverlay gui(list);
  for (OverlayDrawer* drawer : scene.drawers) {
    if (drawer->IsActiveAndEnabled()) drawer->OnGUI(gui);
  }
  return list;
}

void RenderSystem::DrawFrame() {
  RenderDevice* backend = engine_.Platform().Renderer();
  if (!backend) return;
  DrawList list = BuildScreenList();
  backend->DrawScreen(list);
  ++framesDrawn_;
}

std::shared_ptr<Texture> RenderSystem::Capture(Camera& camera, glm::ivec2 size,
                                               PixelFormat format) {
  RenderDevice* backend = engine_.Platform().Renderer();
  if (!backend) {
    LogError("Camera capture refused: this platform draws nothing");
    return nullptr;
  }
  if (size.x < 1 || size.y < 1 || size.x > 8192 || size.y > 8192) {
    LogError("Camera capture refused: size " + std::to_string(size.x) + " x " +
             std::to_string(size.y));
    return nullptr;
  }
  Scene scene = Collect();
  DrawList list;
  camera.renderSize_ = size;
  if (!camera.clearBackground) list.Clear(glm::vec4(0, 0, 0, 0));
  AddCamera(scene, camera, list);
  camera.renderSize_ = glm::ivec2(0);
  return backend->DrawOffscreen(list, size, format);
}

}  // namespace host
