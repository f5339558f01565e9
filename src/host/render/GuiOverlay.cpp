/*
 * Turns immediate-mode label and box calls into items appended to the draw list, so later calls
 * cover earlier ones, and keeps drawers registered with the render system while they are enabled.
 */
#include "host/render/GuiOverlay.h"

#include "host/core/Engine.h"
#include "host/render/RenderSystem.h"

namespace host {

void GuiOverlay::Label(glm::vec4 rect, const std::string& text, const GuiStyle& style) {
  if (text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.dst = rect;
  item.color = style.textColor;
  item.style.size = style.fontSize;
  item.style.alignment = style.alignment;
  item.style.fontStyle = style.fontStyle;
  // rect.z is the label's width in pixels, so wrapped text keeps to its own rectangle.
  item.style.wrapWidth = style.wordWrap ? rect.z : 0.0f;
  list_.items.push_back(std::move(item));
}

void GuiOverlay::Box(glm::vec4 rect, glm::vec4 color) {
  DrawItem item;
  item.kind = DrawItem::Kind::Rect;
  item.dst = rect;
  item.color = color;
  list_.items.push_back(std::move(item));
}

void OverlayDrawer::OnEnable() {
  GetEngine().Service<RenderSystem>().Add(*this);
}
void OverlayDrawer::OnDisable() {
  GetEngine().Service<RenderSystem>().Remove(*this);
}

}  // namespace host
