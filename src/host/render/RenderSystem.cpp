/*
 * Builds an ordered list of draw items from the registered views, world pictures, layers and
 * overlay drawers, and hands it to the platform's device. Collect takes sorted snapshots, AddView
 * appends what one view shows, and BuildScreenList joins the views, then adds the layers no view
 * draws and the overlay. Capture reuses Collect and AddView for a single view, without those last
 * two. Items are drawn in list order, so the sorts here decide what covers what.
 */
#include "host/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "host/image/Texture.h"
#include "host/os/Log.h"
#include "host/os/RenderDevice.h"
#include "host/render/GuiOverlay.h"
#include "host/render/RenderView.h"
#include "host/render/ScreenLayer.h"
#include "host/render/WorldRenderer.h"

namespace host {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddFrameHook(FramePhase::Submit, [this] {
    // drawing_ stays set once anything has registered, so frames go on being drawn, and the screen
    // cleared, after the last component leaves.
    if (drawing_ && drawFrames) DrawFrame();
  });
}

RenderSystem::~RenderSystem() {
  engine_.RemoveFrameHook(hook_);
}

void RenderSystem::Add(RenderView& view) {
  views_.Add(view);
  drawing_ = true;
}

void RenderSystem::Add(WorldRenderer& renderer) {
  renderers_.Add(renderer);
  drawing_ = true;
}

void RenderSystem::Add(ScreenLayer& layer) {
  layers_.Add(layer);
  drawing_ = true;
}

void RenderSystem::Add(OverlayDrawer& drawer) {
  drawers_.Add(drawer);
  drawing_ = true;
}

std::vector<RenderView*> RenderSystem::Views() {
  return views_.Ordered(engine_);
}

RenderView* RenderSystem::MainView() {
  const std::vector<RenderView*> views = Views();
  for (RenderView* view : views) {
    if (view->Object().tag == "MainCamera") return view;
  }
  return views.empty() ? nullptr : views.front();
}

std::vector<ScreenLayer*> RenderSystem::TopLayers() {
  std::vector<ScreenLayer*> top = layers_.Ordered(engine_);
  std::erase_if(top, [](const ScreenLayer* layer) { return !layer->IsTopLayer(); });
  return top;
}

RenderSystem::Frame RenderSystem::Collect() {
  Frame frame;
  frame.views = Views();
  frame.renderers = renderers_.Ordered(engine_);
  frame.layers = TopLayers();
  frame.drawers = drawers_.Ordered(engine_);
  // Stable sorts keep hierarchy order among equal keys, so the result doesn't vary from frame to
  // frame.
  std::stable_sort(frame.views.begin(), frame.views.end(),
                   [](const RenderView* a, const RenderView* b) { return a->depth < b->depth; });
  std::stable_sort(
      frame.layers.begin(), frame.layers.end(),
      [](const ScreenLayer* a, const ScreenLayer* b) { return a->sortingOrder < b->sortingOrder; });
  // Descending, unlike the two sorts above: guiDepth 5 draws before 0 and ends up beneath it.
  std::stable_sort(
      frame.drawers.begin(), frame.drawers.end(),
      [](const OverlayDrawer* a, const OverlayDrawer* b) { return a->guiDepth > b->guiDepth; });
  return frame;
}

void RenderSystem::AddView(const Frame& frame, RenderView& view, DrawList& list) const {
  if (view.clearBackground) list.Clear(view.backgroundColor);
  const WorldView projection = view.View();
  struct Entry {
    WorldRenderer* renderer;
    float depth;
    std::size_t order;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < frame.renderers.size(); ++i) {
    WorldRenderer* r = frame.renderers[i];
    if (!view.DrawsLayer(r->Object().layer)) continue;
    // Distance along the view's forward direction, not straight-line distance from its position.
    const float depth =
        glm::dot(r->Object().WorldPosition() - projection.position, projection.forward);
    entries.push_back({r, depth, i});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Sorting order outranks depth: order 1 at depth 10 covers order 0 at depth 2. With equal
    // orders, depth 10 draws before depth 2.
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    }
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  for (const Entry& e : entries) e.renderer->Draw(projection, list);
  for (ScreenLayer* layer : frame.layers) {
    if (layer->DrawnBy() == &view) layer->DrawLayer(list, &view);
  }
}

DrawList RenderSystem::BuildScreenList() {
  const Frame frame = Collect();
  DrawList list;
  bool cleared = false;
  for (RenderView* view : frame.views) {
    AddView(frame, *view, list);
    cleared = cleared || view->clearBackground;
  }
  if (!cleared) {
    // Nothing cleared the screen: start from black so no old frame shows through.
    DrawItem clear;
    clear.kind = DrawItem::Kind::Clear;
    clear.color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // Goes to the front, because the views' items are already in the list and a clear fills the
    // whole target.
    list.items.insert(list.items.begin(), std::move(clear));
  }
  for (ScreenLayer* layer : frame.layers) {
    if (!layer->DrawnBy()) layer->DrawLayer(list, nullptr);
  }
  GuiOverlay gui(list);
  for (OverlayDrawer* drawer : frame.drawers) {
    // An earlier drawer's OnGUI may have disabled this one since the snapshot was taken.
    if (drawer->IsActiveAndEnabled()) drawer->OnGUI(gui);
  }
  return list;
}

void RenderSystem::DrawFrame() {
  RenderDevice* device = engine_.Platform().Renderer();
  if (!device) return;
  DrawList list = BuildScreenList();
  device->DrawScreen(list);
  ++framesDrawn_;
}

std::shared_ptr<Texture> RenderSystem::Capture(RenderView& view, glm::ivec2 size,
                                               PixelFormat format) {
  RenderDevice* device = engine_.Platform().Renderer();
  if (!device) {
    LogError("Camera capture refused: this platform draws nothing");
    return nullptr;
  }
  if (size.x < 1 || size.y < 1 || size.x > 8192 || size.y > 8192) {
    LogError("Camera capture refused: size " + std::to_string(size.x) + " x " +
             std::to_string(size.y));
    return nullptr;
  }
  const Frame frame = Collect();
  DrawList list;
  // PixelSize() answers with this size while it is set, so a projection built from it fits the
  // image; it must return to zero afterwards or screen frames would keep using it.
  view.renderSize_ = size;
  // AddView adds no clear for such a view, so the image starts out transparent.
  if (!view.clearBackground) list.Clear(glm::vec4(0, 0, 0, 0));
  AddView(frame, view, list);
  view.renderSize_ = glm::ivec2(0);
  return device->DrawOffscreen(list, size, format);
}

}  // namespace host
