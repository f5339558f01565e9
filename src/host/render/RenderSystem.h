#pragma once
// Drawing a frame: it walks the scene, builds the draw list and hands it to the platform's
// renderer in the Submit phase. Created (as an engine global) when the first camera, world
// picture, canvas or overlay drawer awakes, so scenes without pictures cost nothing.
//
// Order of one screen frame: cameras in increasing depth, each clearing to its background when
// asked, drawing its world pictures (by sorting order, then farther first, then hierarchy) and
// then the canvases drawn by it; then the overlay canvases by sorting order; then the
// immediate-mode overlay. Before drawing, every canvas runs its layout groups.

#include <memory>
#include <vector>

#include "host/render/DrawList.h"
#include "host/core/Engine.h"

namespace host {

class Camera;
class Canvas;
class OverlayDrawer;
class WorldRenderer;

class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// False stops drawing in the Submit phase (captures still work).
  bool drawFrames = true;

  /// The list of a screen frame as it would be drawn now.
  DrawList BuildScreenList();
  /// Draws a screen frame now.
  void DrawFrame();
  std::shared_ptr<Texture> Capture(Camera& camera, glm::ivec2 size, PixelFormat format);
  /// How many screen frames were handed to the renderer.
  std::uint64_t FramesDrawn() const { return framesDrawn_; }

 private:
  struct Scene {
    std::vector<Camera*> cameras;
    std::vector<WorldRenderer*> renderers;
    std::vector<Canvas*> canvases;
    std::vector<OverlayDrawer*> drawers;
  };
  Scene Collect() const;
  void AddCamera(const Scene& scene, Camera& camera, DrawList& list) const;
  void AddCanvas(Canvas& canvas, DrawList& list, const Camera* camera) const;

  Engine& engine_;
  HookId hook_ = 0;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace host
