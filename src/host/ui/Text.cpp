/*
 * Measures a label and turns it into one draw item. Draw takes the box from the element's layout
 * and canvas matrix, converts it to pixels, and picks a font size that may shrink to the box's
 * width.
 */
#include "host/ui/Text.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/os/RenderDevice.h"

namespace host {

glm::vec2 Text::PreferredSize() const {
  if (text.empty()) return {0.0f, 0.0f};
  TextStyle style;
  style.font = font;
  style.fontStyle = fontStyle;
  style.size = static_cast<int>(std::lround(fontSize));
  style.alignment = alignment;
  if (RenderDevice* backend = GetEngine().Platform().Renderer()) {
    return backend->MeasureText(style, text);
  }
  // No renderer: a rough measure so layouts still place things.
  return {0.5f * fontSize * static_cast<float>(text.size()), fontSize * 1.25f};
}

void Text::Draw(const UiDrawContext& context) {
  RectTransform* rt = Rect();
  if (!rt || text.empty() || color.a <= 0.0f) return;
  const glm::mat4 m = rt->CanvasMatrix();
  const UiRect r = rt->Rect();
  const glm::vec2 scale{glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
  // Scaled but not rotated: this is the bottom left corner of the upright box, which `item.angle`
  // turns later.
  const glm::vec2 a = context.ToPixels(glm::vec2(m[3]) + r.min * scale);
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.color = color;
  item.style.font = font;
  item.style.fontStyle = fontStyle;
  float size = fontSize;
  if (shrinkToFit && !wrap && r.size.x > 0.0f) {
    const float width = PreferredWidth();
    // A 300 wide line at size 48 in a 200 wide box is drawn at 32.
    if (width > r.size.x) size = fontSize * r.size.x / width;
  }
  item.style.size = std::max(1, static_cast<int>(std::lround(size * scale.y * context.scale)));
  item.style.alignment = alignment;
  const glm::vec2 sizePx = r.size * scale * context.scale;
  item.style.wrapWidth = wrap ? sizePx.x : 0.0f;
  // Pixel y runs down, so the top edge is the bottom corner's y minus the height.
  item.dst = {a.x, a.y - sizePx.y, sizePx.x, sizePx.y};
  const float angle = -glm::degrees(std::atan2(m[0].y, m[0].x));
  if (std::abs(angle) > 0.01f) {
    item.angle = angle;
    const glm::vec2 pivotPx = context.ToPixels(glm::vec2(m[3]));
    // The turning point is relative to dst's corner, so the text turns about the element's pivot.
    item.center = pivotPx - glm::vec2(item.dst.x, item.dst.y);
  }
  context.Add(std::move(item));
}

}  // namespace host
