#include "core/ui/ProgressiveVisibility.h"

#include "host/core/Engine.h"
#include "host/ui/Image.h"

namespace mochi {

void ProgressiveVisibility::Awake() {
  if (auto* own = GetComponent<host::Image>()) image = own->RefAs<host::Image>();
  alpha = 0.0f;
  if (host::Image* picture = image.Get()) {
    picture->color.a = 0.0f;
    picture->raycastTarget = false;
  }
}

void ProgressiveVisibility::Update() {
  if (!animating) return;
  const float step = velocity * GetEngine().Clock().DeltaTime();
  host::Image* picture = image.Get();
  if (showing) {
    alpha += step;
    if (alpha >= maxAlpha) {
      alpha = maxAlpha;
      animating = false;
      if (picture) picture->raycastTarget = true;
    }
  } else {
    alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      animating = false;
      if (picture) picture->raycastTarget = false;
    }
  }
  if (picture) picture->color.a = alpha;
}

}  // namespace mochi
