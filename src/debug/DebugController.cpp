/*
 * Start decides by build kind whether the mute switch and frame counter are active, and connects
 * the switch only in development builds. After that, each change of the switch goes through
 * ToggleChange to the flag talking points at.
 */
#include "debug/DebugController.h"

#include "host/core/Engine.h"
#include "host/ui/Toggle.h"

namespace mochi {

void DebugController::Start() {
  const bool development = GetEngine().Os().IsDevelopmentBuild();
  if (host::Toggle* toggle = toggleButton.Get()) {
    toggle->Object().SetActive(development);
    if (development) {
      host::Ref<DebugController> self = RefAs<DebugController>();
      host::Ref<host::Toggle> switchRef = toggleButton;
      // The new state is read from the switch itself.
      toggle->onValueChanged.Add([self, switchRef](bool) {
        if (self && switchRef) self->ToggleChange(*switchRef.Get());
      });
    }
  }
  if (host::GameObject* fps = gameObjectFPS.Get()) fps->SetActive(development);
}

void DebugController::ToggleChange(host::Toggle& toggle) {
  // Without a live voice loop or a flag to write to, the change is dropped.
  if (talking.Alive() && talking.muteListening) *talking.muteListening = toggle.IsOn();
}

}  // namespace mochi
