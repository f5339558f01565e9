#pragma once
// An on/off switch: a click flips it; `graphic` (a check mark) shows while it is on.

#include "host/ui/Button.h"

namespace host {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  Listeners<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Sets the state; listeners hear of a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace host
