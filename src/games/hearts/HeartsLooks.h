#pragma once
// How the stage's pieces move with their state machines' states (the machines hold the states
// and their times; these draw them):
//   Hearts_CatchLook    a heart's picture: a gentle bob and beat in flight; caught, it leaps up,
//                       swells and fades — higher and bigger for a perfect catch
//   Hearts_SpeakerLook  the loudspeaker's cone: at rest while off, pumping to the beat while on

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_CatchLook : public host::Component {
 public:
  host::Ref<host::Animator> animator;
  host::Ref<host::SpriteRenderer> picture;
  void Update() override;
};

class Hearts_SpeakerLook : public host::Component {
 public:
  host::Ref<host::Animator> animator;
  /// Beats a second while working.
  float beatsPerSecond = 2.0f;
  void Update() override;
};

}  // namespace mochi
