#pragma once
// The hearts game's controller: the game's flow on the bus (menu, difficulty, count-down,
// playing, the end of the song, play again), the touch plates that raise the cones, the device
// back key and the way out of the scene.
//
// Phases (no state variable: they live in the components):
//   entering    TRANSITION_IN opens the curtain; its arrival sends INITGAME
//   menu        INITGAME → START_MENU; the difficulty menu with the three best scores
//   count-down  LEVEL or RESTART → START_COUNTDOWN
//   playing     START_PLAYING: the song, the spawners; fingers on the plates raise the cones
//   final       ENDGAME (the song time is over); the hearts stay frozen behind the panel
//   leaving     TRANSITION_OUT; the curtain's arrival sends EXIT → "AdsScene"
// The back key leaves from every phase.
//
// Fingers: each of the first three touches (by their index in the frame's touch list) holds at
// most one cone, remembered in `touchCollisioningOnList`. A touch's ray from the camera decides:
// on a plate it raises that plate's cone (a finger that held another cone lets that one drop at
// once); on another shape it lets its cone drop; on nothing it changes nothing. A finger lifted
// over a plate fades that plate's cone out; lifted anywhere, it forgets its cone. A fourth
// finger is ignored.

#include <array>
#include <cstdint>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class ProgressiveVisibility3D;

/// The cone a finger holds.
enum class CollisioningOn : std::int32_t { NONE = 0, RED = 1, BLUE = 2, GREEN = 3 };

class Hearts_Game : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("Level", &Hearts_Game::Level),
                 host::On("InitGame", &Hearts_Game::InitGame),
                 host::On("StartPlaying", &Hearts_Game::StartPlaying),
                 host::On("EndGame", &Hearts_Game::EndGame),
                 host::On("Restart", &Hearts_Game::Restart), host::On("Exit", &Hearts_Game::Exit))

  host::Ref<host::Camera> camara;
  host::Ref<host::BoxCollider> colliderAzul;
  host::Ref<host::BoxCollider> colliderRojo;
  host::Ref<host::BoxCollider> colliderVerde;
  host::Ref<host::GameObject> conoAzul;
  host::Ref<host::GameObject> conoRojo;
  host::Ref<host::GameObject> conoVerde;
  host::Ref<host::GameObject> transition;
  /// The chosen difficulty: 1 easy, 2 normal, 3 hard.
  int level = 0;
  /// Touches are read.
  bool isPlaying = false;
  /// Per touch index 0..2, the cone that finger holds.
  std::array<CollisioningOn, 3> touchCollisioningOnList{CollisioningOn::NONE, CollisioningOn::NONE,
                                                        CollisioningOn::NONE};
  /// Looked up when the scene starts.
  host::Ref<ProgressiveVisibility3D> conoAzulVisibility;
  host::Ref<ProgressiveVisibility3D> conoRojoVisibility;
  host::Ref<ProgressiveVisibility3D> conoVerdeVisibility;

  /// Registers on the bus.
  void Awake() override;
  /// Opens the curtain, finds the cones' fades, reports the scene entry.
  void Start() override;
  void Update() override;

  void Level(int lev);
  void InitGame();
  void StartPlaying();
  void EndGame();
  void Restart();
  void Exit();

  /// One touch of index `index` (0..2) through the plates, as the frame's step does it.
  void HandleTouch(int index, const host::Touch& touch);

 private:
  void Raise(CollisioningOn cone);
  void Disconnect(int index);
  host::GameObject* Cone(CollisioningOn cone) const;
  ProgressiveVisibility3D* Visibility(CollisioningOn cone) const;
  /// The plate `box` is, or NONE for any other shape.
  CollisioningOn PlateOf(const host::BoxCollider* box) const;

  bool leaving_ = false;
};

}  // namespace mochi
