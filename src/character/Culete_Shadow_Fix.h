#pragma once
// Turns the shadow under the character's bottom on and off when its clips ask for it.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Culete_Shadow_Fix : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("EnableShadowCulete", &Culete_Shadow_Fix::EnableShadowCulete),
                 host::On("DisableShadowCulete", &Culete_Shadow_Fix::DisableShadowCulete))

  host::Ref<host::Animator> shadowAnimator;  // may be absent

  void EnableShadowCulete();
  void DisableShadowCulete();
};

}  // namespace mochi
