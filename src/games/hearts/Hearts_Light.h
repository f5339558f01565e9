#pragma once
// A light beam on the stage: while a song plays it flickers at random, on for 0.1 to 1 s and off
// for 0.1 to 0.5 s at a time; outside a game it stays on.

#include "host/core/Component.h"

namespace mochi {

class GameRandom;

class Hearts_Light : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StartPlaying", &Hearts_Light::StartPlaying),
                 host::On("EndGame", &Hearts_Light::EndGame),
                 host::On("InitGame", &Hearts_Light::InitGame))

  host::Ref<host::GameObject> conoLuz;
  bool isPlaying = false;
  /// Host time of the next switch.
  float nextSwitch = 0.0f;
  float randomMin = 0.1f;
  float randomMaxOn = 1.0f;
  float randomMaxOff = 0.5f;
  bool isOn = true;
  /// The scene's random source (scene).
  host::Ref<GameRandom> random;

  /// Registers on the bus.
  void Start() override;
  void Update() override;

  void StartPlaying();
  void EndGame();
  void InitGame();

 private:
  void Switch(bool on);
  float Draw(float max);
};

}  // namespace mochi
