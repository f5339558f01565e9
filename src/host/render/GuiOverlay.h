#pragma once
// The immediate-mode overlay: components that derive from OverlayDrawer are asked, while enabled
// and active, every drawn frame to draw labels and boxes on the screen, over everything else.
// Drawers of a higher `guiDepth` draw first (further back), as immediate-mode GUIs order them.
//
// Overlay coordinates are screen pixels with the origin at the top left, y down.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/render/DrawList.h"

namespace host {

struct GuiStyle {
  int fontSize = 32;  // pixels
  glm::vec4 textColor{1.0f};
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Regular;
  bool wordWrap = false;
};

class GuiOverlay {
 public:
  explicit GuiOverlay(DrawList& list) : list_(list) {}
  /// `rect`: x, y, width, height in pixels from the top left.
  void Label(glm::vec4 rect, const std::string& text, const GuiStyle& style = {});
  void Box(glm::vec4 rect, glm::vec4 color);

 private:
  DrawList& list_;
};

class OverlayDrawer : public Component {
 public:
  int guiDepth = 0;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnGUI(GuiOverlay& gui) = 0;
};

}  // namespace host
