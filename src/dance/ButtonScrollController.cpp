/*
 * Shows or hides two arrows each frame according to how far a horizontal scroll view has moved.
 * Either arrow may be unset, and without a scroll view nothing happens.
 */
#include "dance/ButtonScrollController.h"

#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/ScrollRect.h"

namespace mochi {

void ButtonScrollController::Awake() {
  scroll = GetComponent<host::ScrollRect>();
  if (!scroll)
    host::LogError("ButtonScrollController on '" + Object().Name() + "' has no scroll view");
}

void ButtonScrollController::Update() {
  if (!scroll) return;
  host::GameObject* left = ArrowLeft.Get();
  host::GameObject* right = ArrowRight.Get();
  auto show = [](host::GameObject* arrow, bool shown) {
    // Calls SetActive only on a change, as this runs every frame.
    if (arrow && arrow->ActiveSelf() != shown) arrow->SetActive(shown);
  };
  const host::RectTransform* content = scroll->content.Get();
  const host::RectTransform* view =
      scroll->viewport ? scroll->viewport.Get() : GetComponent<host::RectTransform>();
  // Content that fits needs no arrows; the half unit absorbs rounding, so 800.3 in a view of 800
  // still fits.
  if (content && view && content->Size().x <= view->Size().x + 0.5f) {
    show(left, false);
    show(right, false);
    return;
  }
  const float p = scroll->HorizontalNormalizedPosition();
  if (p < 0.01f) {
    show(left, false);
  } else if (p > 0.99f) {
    show(right, false);
  } else {
    show(left, true);
    show(right, true);
  }
}

}  // namespace mochi
