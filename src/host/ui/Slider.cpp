/*
 * Stores one number held to a range and shows it by moving the anchors of the fill and the handle.
 * A press or drag becomes a fraction of the slider's own box, then a value through
 * SetNormalizedValue and SetValue, which notifies listeners. Values are cleaned before they are
 * stored, and the picture is refreshed straight after.
 */
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Canvas.h"

namespace host {

float Slider::Clean(float value) const {
  // The two bounds may be given in reverse order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  return value;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clean(value);
  ShowValue();
}

void Slider::SetValue(float value) {
  const float clean = Clean(value);
  // Compares the cleaned value, so with whole numbers a drag from 3.2 to 3.4 stays at 3 and calls
  // no listener.
  if (clean == value_) return;
  SetValueWithoutNotify(clean);
  onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Also works on a reversed range: from 10 down to 0, the value 7 gives (7 - 10) / (0 - 10) =
  // 0.3.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::ShowValue() {
  const float n = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin.x = handle->anchorMax.x = n;
  }
}

void Slider::Start() {
  value_ = Clean(value_);
  ShowValue();
}

void Slider::SetFromPointer(glm::vec2 screen) {
  if (!interactable) return;
  auto* rt = GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
  if (!canvas) return;
  // Undoing the element's own matrix lets a scaled or turned slider still read along its own x
  // axis.
  const glm::vec4 local =
      glm::inverse(rt->CanvasMatrix()) * glm::vec4(canvas->ScreenToCanvas(screen), 0.0f, 1.0f);
  const UiRect r = rt->Rect();
  if (r.size.x <= 0.0f) return;
  SetNormalizedValue((local.x - r.min.x) / r.size.x);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  SetFromPointer(e.position);
}

}  // namespace host
