/*
 * Keeps an on/off state and enables the linked graphic to match it; clicks on an interactable,
 * active toggle go through the notifying setter.
 */
#include "host/ui/Toggle.h"

namespace host {

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::Start() {
  ShowGraphic();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable && IsActiveAndEnabled()) SetIsOn(!isOn_);
}

}  // namespace host
