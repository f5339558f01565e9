#pragma once
// The dancer (Mochi at the back of the stage): while a song plays it starts a dance picked at
// random from ten every `timeAnimation` seconds (the same one may come twice in a row); outside a
// game it stands in its idle dance.

#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class GameRandom;

class Hearts_Player : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StartPlaying", &Hearts_Player::StartPlaying),
                 host::On("EndGame", &Hearts_Player::EndGame),
                 host::On("InitGame", &Hearts_Player::InitGame))

  /// Its own state machine, looked up when the scene starts.
  host::Ref<host::Animator> animator;
  bool isPlaying = false;
  /// Host time of the next dance.
  float nextAnimation = 0.0f;
  float timeAnimation = 3.0f;
  /// The dance triggers, filled when the scene starts.
  std::vector<std::string> listaAnimaciones;
  /// The scene's random source (scene).
  host::Ref<GameRandom> random;
  /// The dance started last (for the log and tests); empty before the first.
  std::string lastDance;

  /// Registers on the bus.
  void Awake() override;
  void Start() override;
  void Update() override;

  void StartPlaying();
  void EndGame();
  void InitGame();
  void Dance();
};

}  // namespace mochi
