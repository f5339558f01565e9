/*
 * Steps a stored alpha toward `maxAlpha` or 0 each frame and writes it to the picture's colour,
 * leaving red, green and blue alone. Show() and Hide() only set flags; Update does nothing while
 * `animating` is false and clears it on reaching either end. The alpha is kept in the component,
 * so a fade runs its course even without a picture.
 */
#include "core/ui/ProgressiveVisibility.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Image.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

void ProgressiveVisibility::Awake() {
  alpha = 0.0f;
  host::Image* own = GetComponent<host::Image>();
  if (!own) {
    host::LogError("ProgressiveVisibility on '" + Object().Name() + "' has no image");
    return;
  }
  image = own->RefAs<host::Image>();
  own->color.a = 0.0f;
  own->raycastTarget = false;  // a transparent picture shields nothing
}

void ProgressiveVisibility::Update() {
  if (!animating) return;
  host::Image* image = this->image.Get();
  // Scaled by frame time: velocity 2 and a frame of 0.1 seconds give a step of 0.2. The clamps
  // below absorb any overshoot.
  const float step = velocity * GetEngine().Clock().DeltaTime();
  if (showing) {
    alpha += step;
    if (alpha >= maxAlpha) {
      alpha = maxAlpha;
      animating = false;
      if (image) image->raycastTarget = shields;  // shown: touches stop here
    }
  } else {
    alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      animating = false;
      if (image) image->raycastTarget = false;  // hidden: touches reach what lies behind
    }
  }
  if (image) image->color.a = alpha;
}

void ProgressiveVisibility3D::Awake() {
  meshRenderer = GetComponent<host::SpriteRenderer>();
  if (!meshRenderer) {
    host::LogError("ProgressiveVisibility3D on '" + Object().Name() + "' has no picture");
    return;
  }
  meshRenderer->color.a = 0.0f;
  alpha = 0.0f;
}

void ProgressiveVisibility3D::Update() {
  if (!animating) return;
  const float step = velocity * GetEngine().Clock().DeltaTime();
  bool deactivate = false;
  if (showing) {
    alpha = showInstant ? maxAlpha : alpha + step;
    if (alpha >= maxAlpha) {
      alpha = maxAlpha;
      animating = false;
    }
  } else {
    alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      animating = false;
      deactivate = setActiveFalseOn0;
    }
  }
  if (meshRenderer) meshRenderer->color.a = alpha;
  // Comes last, once alpha 0 is written. Show() does not activate the object again; its caller
  // must.
  if (deactivate) Object().SetActive(false);
}

}  // namespace mochi
