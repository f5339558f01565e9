#pragma once
// Touchable controls with a picture: the Selectable base (touchable or not, a pressed picture,
// a dimmed colour when not touchable) and the Button, whose click listeners are added and
// removed in code. A click is a press and a release over the same button.

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"

namespace host {

class Selectable : public Component, public PointerHandler {
 public:
  /// Touchable; a control that is not lets nothing through either (its picture still catches).
  bool interactable = true;
  /// The picture that shows the control's state; its own Image when not set.
  Ref<Image> targetGraphic;
  /// Shown while pressed (null: the picture stays and is darkened by `pressedTint`).
  SpriteRef pressedSprite;
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
  glm::vec4 disabledTint{1.0f, 1.0f, 1.0f, 0.5f};

  void Update() override;
  void OnDisable() override;

  bool Interactable() const override { return interactable; }
  bool IsPressed() const { return pressed_; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  Image* Target() const;
  void ShowState();

 private:
  bool pressed_ = false;
  bool shown_ = false;
  SpriteRef normalSprite_;
  glm::vec4 appliedTint_{1.0f};
};

class Button : public Selectable {
 public:
  Listeners<> onClick;
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace host
