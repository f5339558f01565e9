/*
 * Shows a control's state on its image by tint and sprite. Pointer events, Update and OnDisable
 * settle pressed_ and then call ShowState, which takes off its last tint before putting on the new
 * one, so repeated calls do not darken the picture further.
 */
#include "host/ui/Button.h"

#include "host/core/Engine.h"

namespace host {

Image* Selectable::Target() const {
  if (Image* image = targetGraphic.Get()) return image;
  return GetComponent<Image>();
}

void Selectable::ShowState() {
  Image* image = Target();
  if (!image) return;
  if (!shown_) {
    normalSprite_ = image->sprite;
    shown_ = true;
  }
  // Undo the last tint so colour changes made by others since then are kept.
  glm::vec4 base = image->color;
  for (int i = 0; i < 4; ++i) {
    // With the default disabledTint an alpha of 1 becomes 0.5; the next call divides 0.5 by 0.5,
    // then halves it again.
    if (appliedTint_[i] > 0.0f) base[i] /= appliedTint_[i];
  }
  glm::vec4 tint{1.0f};
  if (!interactable) {
    tint = disabledTint;
  } else if (pressed_ && !pressedSprite) {
    tint = pressedTint;
  }
  image->color = base * tint;
  appliedTint_ = tint;
  if (pressed_ && pressedSprite && interactable) {
    // A sprite set by other code during the press becomes the one restored on release.
    if (image->sprite != pressedSprite) normalSprite_ = image->sprite;
    image->sprite = pressedSprite;
  } else if (image->sprite == pressedSprite && pressedSprite) {
    image->sprite = normalSprite_;
  }
}

void Selectable::Update() {
  if (!interactable) pressed_ = false;
  ShowState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = interactable;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

}  // namespace host
