#pragma once
// A piano key: a touch going down on it sends PLAY_PIANO_KEY with its key number; the song
// player calls Animate() to press it while the key's note sounds.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/ui/PointerHandler.h"

namespace mochi {

class MusicPointerListener : public host::Component, public host::PointerHandler {
 public:
  /// 1 to 8: the key's place in the note table plus one (scene data).
  int key = 0;

  /// Finds the key's own animation state machine on its object.
  void Start() override;
  void OnPointerDown(const host::PointerEvent& event) override;
  void OnPointerUp(const host::PointerEvent& event) override;
  void OnDisable() override;
  /// A finger is down on the key (for its pressed look).
  bool IsHeld() const { return held_ > 0; }
  /// Sets the trigger "play" on the key's own state machine.
  void Animate();

 private:
  host::Ref<host::Animator> animator_;
  int held_ = 0;  // fingers down on the key
};

}  // namespace mochi
