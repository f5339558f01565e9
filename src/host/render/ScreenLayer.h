#pragma once
// The base of what is drawn in screen space over the world (the UI's canvases): while enabled and
// active, a top layer (one inside no other layer) is drawn either by its view, right after that
// view's world pictures (and into its captures), or over every view on the screen, overlay
// layers in increasing `sortingOrder`. The same order, reversed, decides which layer a touch
// reaches first.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/render/DrawList.h"

namespace host {

class RenderView;

class ScreenLayer : public Component {
 public:
  /// Overlay layers draw in increasing order; the highest catches touches first.
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// The view that draws the layer; null for an overlay layer.
  virtual RenderView* DrawnBy() const = 0;
  /// No layer above this one (an inner layer is drawn with its top layer).
  virtual bool IsTopLayer() const = 0;
  /// Adds the layer's pictures to `list`; `view` (null in the overlay pass) culls them by layer.
  virtual void DrawLayer(DrawList& list, const RenderView* view) = 0;
  /// The topmost element at a screen point (pixels, origin bottom left) that catches touches.
  virtual Component* Raycast(glm::vec2 screen) = 0;
};

}  // namespace host
