#pragma once
// Initialises the analytics SDK when its scene starts (consent or not: the app's own events are
// gated by the consent, the SDK's initialisation is not). Put it in the first scene.

#include "host/core/Component.h"

namespace mochi {

class AnalyticsInitializer : public host::Component {
 public:
  void Start() override;
};

}  // namespace mochi
