/*
 * A press lights its own switch first and then broadcasts its number on DANCE_TOGGLE; the handler
 * turns a lit switch dark when the number is another's. Awake has to number the switch before
 * Start hooks up the clicks that send it.
 */
#include "dance/DanceSwitch.h"

#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace mochi {

namespace {

/// Identities of the switches of this process; zero is never one.
int nextInstanceId = 0;

}  // namespace

void DanceSwitch::Awake() {
  instanceId_ = ++nextInstanceId;
  image = GetComponent<host::Image>();
}

void DanceSwitch::Start() {
  EventManager::Manager().Listen(*this, Evento::DANCE_TOGGLE);
  auto& sprites = GetEngine().Service<host::SpriteLibrary>();
  spriteOff = sprites.Load(spriteSheetPath, "normal_off");
  spriteOn = sprites.Load(spriteSheetPath, "normal_on");
  if (image) image->sprite = isOn ? spriteOn : spriteOff;
  host::Button* button = GetComponent<host::Button>();
  if (!button) {
    host::LogError("DanceSwitch on '" + Object().Name() + "' has no button");
    return;
  }
  // The callback holds a Ref instead of `this`, so a click that outlives the switch finds null and
  // does nothing.
  host::Ref<DanceSwitch> self = RefAs<DanceSwitch>();
  button->onClick.Add([self] {
    if (DanceSwitch* s = self.Get()) s->ButtonPressed();
  });
}

void DanceSwitch::ButtonPressed() {
  if (image) image->sprite = spriteOn;
  isOn = true;
  EventManager::Manager().Send(Evento::DANCE_TOGGLE, host::Value(instanceId_));
}

void DanceSwitch::DanceToggle(int instanceId) {
  // With switch 2 lit, a press on 5 darkens 2, while 5 sees its own number and stays lit.
  if (isOn && instanceId != instanceId_) {
    isOn = false;
    if (image) image->sprite = spriteOff;
  }
}

}  // namespace mochi
