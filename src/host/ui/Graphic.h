#pragma once
// The base of what a UI element shows (pictures, texts): a colour and whether it catches
// touches. Drawing happens in the canvas pass in hierarchy order (later siblings on top).

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/render/DrawList.h"
#include "host/ui/RectTransform.h"

namespace host {

class Canvas;

/// Where a graphic draws: its canvas's scale and pixel box, the list, the clip in force.
struct UiDrawContext {
  DrawList* list = nullptr;
  float scale = 1.0f;        // canvas scale factor (pixels per UI unit)
  float pixelHeight = 0.0f;  // target height in pixels
  bool clip = false;
  glm::ivec4 clipRect{0};
  /// Canvas units (y up) to target pixels (y down).
  glm::vec2 ToPixels(glm::vec2 canvas) const {
    return {canvas.x * scale, pixelHeight - canvas.y * scale};
  }
  void Add(DrawItem item) const {
    item.clip = clip;
    item.clipRect = clipRect;
    list->items.push_back(std::move(item));
  }
};

class Graphic : public Component {
 public:
  /// Colour and alpha, 0..1, multiplied into the picture.
  glm::vec4 color{1.0f};
  /// Catches touches: a touch on it goes to it (or to the control it belongs to) and not to
  /// what lies behind.
  bool raycastTarget = true;

  RectTransform* Rect() const { return GetComponent<RectTransform>(); }
  virtual void Draw(const UiDrawContext& context) = 0;
};

}  // namespace host
