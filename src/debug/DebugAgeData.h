#pragma once
// Writes the age gate's answer to the log; a scene binds the gate's result to AgeGateReciver
// (by handler name or in code).

#include "host/core/Component.h"
#include "host/core/Handlers.h"

namespace mochi {

class DebugAgeData : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("AgeGateReciver", &DebugAgeData::AgeGateReciver))
  /// Logs "Age Gate result: True" or "Age Gate result: False".
  void AgeGateReciver(bool v);
};

}  // namespace mochi
