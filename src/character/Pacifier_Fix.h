#pragma once
// Shows and hides the character's pacifier when its clips ask for it.

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace mochi {

class Pacifier_Fix : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("EnableChupete", &Pacifier_Fix::EnableChupete),
                 host::On("DisableChupete", &Pacifier_Fix::DisableChupete))

  host::Ref<host::GameObject> pacifier;  // may be absent

  void EnableChupete();
  void DisableChupete();
};

}  // namespace mochi
