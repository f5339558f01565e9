#pragma once
// A button skin from a sprite sheet: "normal_off" is the background's picture and "normal_on"
// the button's pressed picture. The sheet must hold exactly one sprite of each name; otherwise
// the skin stops at the picture that is missing or ambiguous (error line).

#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Buttons : public host::Component {
 public:
  /// Scene data: the picture that shows the button.
  host::Ref<host::Image> background;
  std::string spriteSheetPath = "Sprite/normal_sprite";

  void Awake() override;
};

}  // namespace mochi
