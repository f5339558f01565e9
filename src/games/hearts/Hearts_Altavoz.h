#pragma once
// The loudspeaker: it starts working (its state machine's boolean "isWorking") `startAfter`
// seconds after the song starts, and rests outside a game.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_Altavoz : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StartPlaying", &Hearts_Altavoz::StartPlaying),
                 host::On("EndGame", &Hearts_Altavoz::EndGame),
                 host::On("InitGame", &Hearts_Altavoz::InitGame))

  host::Ref<host::Animator> animator;
  /// Seconds between the start of the song and the start of its animation (scene).
  float startAfter = 0.5f;
  /// Waiting to start.
  bool isPlaying = false;
  /// Host time of the start.
  float startTime = 0.0f;

  /// Registers on the bus.
  void Start() override;
  void Update() override;

  void StartPlaying();
  void EndGame();
  void InitGame();
};

}  // namespace mochi
