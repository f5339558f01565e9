#pragma once
// The drop game's controller: the game's flow on the bus (menu, count-down, playing, the end of
// a game, try again), steering the player with the finger put down last, the device back key,
// the play field's own layout against the banner and the way out of the scene.
//
// Phases (no state variable: they live in the components):
//   entering    TRANSITION_IN opens the curtain; its arrival sends INITGAME
//   menu        INITGAME → START_MENU; nothing falls; the player is hidden
//   count-down  START_COUNTDOWN; the player can be steered already
//   playing     START_PLAYING → START_SPAWNER and the tune
//   final       DEAD; the play field stays frozen behind the final panel
//   leaving     TRANSITION_OUT; the curtain's arrival sends EXIT → "AdsScene"
// The back key leaves from every phase.

#include <vector>

#include "core/geometry/BannerManager.h"
#include "host/core/fwd.h"

namespace mochi {

class Player;

class Drop_Game : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("StartPlaying", &Drop_Game::StartPlaying),
                        host::On("TransitionOut", &Drop_Game::TransitionOut),
                        host::On("Dead", &Drop_Game::Dead),
                        host::On("StartCountDown", &Drop_Game::StartCountDown),
                        host::On("Restart", &Drop_Game::Restart),
                        host::On("Exit", &Drop_Game::Exit),
                        host::On("InitGame", &Drop_Game::InitGame))

  host::Ref<host::Camera> gameCamera;
  host::Ref<Player> player;
  host::Ref<host::GameObject> cortinilla;
  host::Ref<host::GameObject> paralax;
  /// Half the visible width in world units (scene start).
  float screenLimit = 0.0f;
  /// Half the player's width in world units.
  float grosorMitadDelPlayer = 0.6f;
  /// Touches steer the player.
  bool isPlaying = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  /// Raises the player and the play field's background clear of a bottom banner and of the
  /// strip the system keeps (the panels are UIcontrol's).
  void ResizeScreen() override;

  /// Steers the player toward the world x of a screen point (pixels, origin bottom left),
  /// within the screen less half the player's width.
  void MoveTo(glm::vec2 screenPosition);

  void StartPlaying();
  void TransitionOut() {}
  void Dead(int puntos);
  void StartCountDown();
  void Restart();
  void Exit();
  void InitGame();

 private:
  /// Fingers in the order they went down, those still down.
  std::vector<int> fingers_;
  bool leaving_ = false;
};

}  // namespace mochi
