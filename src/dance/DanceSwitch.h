#pragma once
// One dance button's lit or dark look: the radio group of the dance strip. A press lights the
// button and sends DANCE_TOGGLE with its identity; every other lit switch goes dark on it.
// Pressing a lit switch keeps it lit; none is lit when the room opens.

#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class DanceSwitch : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("DanceToggle", &DanceSwitch::DanceToggle))

  std::string spriteSheetPath = "Sprite/normal_sprite";
  host::SpriteRef spriteOff;
  host::SpriteRef spriteOn;
  bool isOn = false;
  /// Its own picture, found at creation.
  host::Image* image = nullptr;

  /// A number of this switch alone, given at creation (the identity DANCE_TOGGLE carries).
  int InstanceId() const { return instanceId_; }

  void Awake() override;
  /// Registers for DANCE_TOGGLE, loads the two pictures (dark shown) and takes its button's clicks.
  void Start() override;

  void ButtonPressed();
  void DanceToggle(int instanceId);

 private:
  int instanceId_ = 0;
};

}  // namespace mochi
