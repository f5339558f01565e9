#pragma once
// Shows the song list as its state machine's pose says: the panel unrolls downward from the
// menu button (the pose's vertical scale of part "panel"); closed, it waits above the screen,
// where it neither shows nor catches touches, its rows still listening to the bus.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class SongMenuPanel : public host::Component {
 public:
  /// The list panel's state machine (on this object) and the panel it shows.
  host::Ref<host::Animator> animator;
  host::Ref<host::GameObject> panel;

  void Start() override;
  void OnDestroy() override;
  /// Applies the current pose (the frame hook calls it after the state machines advanced).
  void Apply();

 private:
  /// UI units above its resting place where the closed panel waits.
  static constexpr float kParked = 6000.0f;
  std::uint64_t hook_ = 0;
  glm::vec2 rest_{0.0f};
  bool placed_ = false;
};

}  // namespace mochi
