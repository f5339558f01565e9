/*
 * Scrolls an element left and wraps it after one label width, where the second label stands
 * exactly where the first began, so the jump does not show. Awake and UpdateText both measure,
 * because the wrap distance and the second label's place depend on the text.
 */
#include "core/ui/ScrollingTextManager.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void ScrollingTextManager::Awake() {
  rect = GetComponent<host::RectTransform>();
  if (!rect) {
    host::LogError("ScrollingTextManager on '" + Object().Name() + "' has no layout box");
    return;
  }
  startPoint = {rect->anchoredPosition, GetTransform().localPosition.z};
  Measure();
}

void ScrollingTextManager::Measure() {
  host::Text* start = textStart.Get();
  if (!start) {
    host::LogError("ScrollingTextManager on '" + Object().Name() + "' has no first label");
    // A zero width makes Update hold x at 0 and never divide by it.
    width = 0.0f;
    return;
  }
  width = start->PreferredWidth();
  host::Text* end = textEnd.Get();
  host::RectTransform* startBox = start->Rect();
  host::RectTransform* endBox = end ? end->Rect() : nullptr;
  if (startBox && endBox) endBox->anchoredPosition.x = startBox->anchoredPosition.x + width;
}

void ScrollingTextManager::UpdateText(const std::string& text) {
  const std::string padded = "  " + text + "  ";
  if (host::Text* start = textStart.Get()) start->text = padded;
  if (host::Text* end = textEnd.Get()) end->text = padded;
  Measure();
}

void ScrollingTextManager::Update() {
  if (!rect) return;
  // fmod keeps the dividend's sign: x runs from 0 toward -width and jumps back to 0.
  const float x = width > 0.0f ? -std::fmod(scrollPosition, width) : 0.0f;
  rect->anchoredPosition = {x, startPoint.y};
  GetTransform().localPosition.z = startPoint.z;
  // Advanced after placing, so the first frame shows x = 0. The total is not wrapped: at width
  // 300, a total of 650 gives x = -50.
  scrollPosition += scrollSpeed * 20.0f * GetEngine().Clock().DeltaTime();
}

}  // namespace mochi
