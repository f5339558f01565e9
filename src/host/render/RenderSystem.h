#pragma once
// Drawing a frame: in the Submit phase it builds the draw list from what registered with it and
// hands it to the platform's RenderDevice. The engine makes it at start; views (cameras), world
// pictures, screen layers (canvases) and overlay drawers register while they are enabled. It
// draws nothing until the first of them registers, so scenes without pictures cost nothing.
//
// Order of one screen frame: views in increasing depth, each clearing to its background when
// asked, drawing its world pictures (by sorting order, then farther first, then hierarchy) and
// then the layers drawn by it; then the overlay layers by sorting order; then the immediate-mode
// overlay.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/internal/HierarchyList.h"
#include "host/render/DrawList.h"

namespace host {

class OverlayDrawer;
class RenderView;
class ScreenLayer;
class Texture;
class WorldRenderer;
enum class PixelFormat;

class RenderSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// False stops drawing in the Submit phase (captures still work).
  bool drawFrames = true;

  /// The list of a screen frame as it would be drawn now.
  DrawList BuildScreenList();
  /// Draws a screen frame now.
  void DrawFrame();
  /// Draws `view` (its world pictures and the layers it draws) into an off-screen image.
  std::shared_ptr<Texture> Capture(RenderView& view, glm::ivec2 size, PixelFormat format);
  /// How many screen frames were handed to the renderer.
  std::uint64_t FramesDrawn() const { return framesDrawn_; }

  /// The enabled views, in hierarchy order.
  std::vector<RenderView*> Views();
  /// The first enabled view on an object tagged "MainCamera", else the first enabled view.
  RenderView* MainView();
  /// The enabled top layers, in hierarchy order.
  std::vector<ScreenLayer*> TopLayers();

  // Registration, by the component bases while they are enabled and active.
  void Add(RenderView& view);
  void Remove(RenderView& view) { views_.Remove(view); }
  void Add(WorldRenderer& renderer);
  void Remove(WorldRenderer& renderer) { renderers_.Remove(renderer); }
  void Add(ScreenLayer& layer);
  void Remove(ScreenLayer& layer) { layers_.Remove(layer); }
  void Add(OverlayDrawer& drawer);
  void Remove(OverlayDrawer& drawer) { drawers_.Remove(drawer); }

 private:
  struct Frame {
    std::vector<RenderView*> views;  // by depth
    std::vector<WorldRenderer*> renderers;
    std::vector<ScreenLayer*> layers;  // top layers by sorting order
    std::vector<OverlayDrawer*> drawers;
  };
  Frame Collect();
  void AddView(const Frame& frame, RenderView& view, DrawList& list) const;

  Engine& engine_;
  HookId hook_ = 0;
  bool drawing_ = false;  // set by the first registration
  std::uint64_t framesDrawn_ = 0;
  HierarchyList<RenderView> views_;
  HierarchyList<WorldRenderer> renderers_;
  HierarchyList<ScreenLayer> layers_;
  HierarchyList<OverlayDrawer> drawers_;
};

}  // namespace host
