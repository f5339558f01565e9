#pragma once
// Shows the song list as its state machine's pose says: the panel unrolls downward from the
// menu button (the pose's vertical scale of part "panel") and is switched off while closed, so
// it neither shows nor catches touches.

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace host {
class Animator;
class GameObject;
}  // namespace host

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
  std::uint64_t hook_ = 0;
};

}  // namespace mochi
