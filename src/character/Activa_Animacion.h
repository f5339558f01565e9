#pragma once
// A keyboard test hook: the key "w" (or a clip's event "MochiSalta") fires the trigger named by
// `animacion` on the state machine of this object.

#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Activa_Animacion : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("MochiSalta", &Activa_Animacion::MochiSalta))

  std::string animacion;  // scene data
  host::Ref<host::Animator> mochiAnimator;

  void MochiSalta();
  void Start() override;
  void Update() override;
};

}  // namespace mochi
