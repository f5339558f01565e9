#pragma once
// The removal hook of a heart's catch states: when the animation state machine on this object
// leaves one of `states`, the Hearts_Spawneable on the object or its parents is removed. Put on
// the catch states, it removes a caught heart when its catch animation ends.

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_StateB : public host::Component {
 public:
  /// The states that carry the hook (scene).
  std::vector<std::string> states;

  /// Hooks onto the state machine of its object.
  void Awake() override;
  void OnDestroy() override;

 private:
  host::Ref<host::Animator> animator_;
  std::uint64_t hook_ = 0;
};

}  // namespace mochi
