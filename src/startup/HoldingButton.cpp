/*
 * Turns a held touch into an event raised on each update. Pressing sets the held flag and the
 * pressed colour; lifting, dragging off and disabling all end in Release, which undoes both.
 */
#include "startup/HoldingButton.h"

#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace mochi {

void HoldingButton::Awake() {
  if (!image) {
    if (auto* own = GetComponent<host::Image>()) image = own->RefAs<host::Image>();
  }
  if (host::Image* picture = image.Get()) baseColor = picture->color;
}

void HoldingButton::Update() {
  if (isActive) eventButton.Invoke();
}

void HoldingButton::OnDisable() {
  // Without this, a button disabled while held would keep its flag and start repeating again once
  // enabled.
  Release();
}

void HoldingButton::OnPointerDown(const host::PointerEvent&) {
  isActive = true;
  if (host::Image* picture = image.Get()) picture->color = pressColor;
}

void HoldingButton::OnPointerUp(const host::PointerEvent&) {
  Release();
}

void HoldingButton::OnDrag(const host::PointerEvent& e) {
  if (!isActive) return;
  auto* rect = GetComponent<host::RectTransform>();
  host::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // With no rect or canvas the position cannot be tested, so the hold goes on.
  if (rect && canvas && !rect->ContainsCanvasPoint(canvas->ScreenToCanvas(e.position))) Release();
}

void HoldingButton::Release() {
  isActive = false;
  if (host::Image* picture = image.Get()) picture->color = baseColor;
}

}  // namespace mochi
