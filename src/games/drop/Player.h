#pragma once
// Mochi at the bottom of the drop game: it runs toward the x the finger asks for (facing the way
// it runs), munches the treats it touches, and after an enemy's hit is dizzy for two seconds,
// blinking and with stars over its head, during which further hits do nothing. After the third
// lost life it lies knocked out until the next game.
//
// Mochi is the character rig (BuildMochi) on `animations`; its looks are states of the game's own
// state machine ("animation/drop_player.json"): `firstSprite` the normal look, "PlayerEating",
// "PlayerHitted", and `golpeado` the knocked-out look, a state with no way out. While knocked out
// the machine takes no jumps (a hit still sounds and brings the stars), as if switched off.
// Mirroring flips `animations`; the blink tints every picture of the rig.
//
// The player object carries the 2D trigger area tagged "Player". Its side of a contact runs after
// the falling object's side (the scene keeps the falling objects ahead of the player in the
// hierarchy), so an enemy has taken its life before the player tells every enemy it is
// recovering.

#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Player : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("InitGame", &Player::InitGame), host::On("Restart", &Player::Restart),
                 host::On("OnTriggerEnter2D", &Player::OnTriggerEnter2D))

  // Scene links.
  host::Ref<host::GameObject> animations;
  /// The state of the normal look and that of the knocked-out look.
  std::string firstSprite = "PlayerRun";
  std::string golpeado = "PlayerKnockedOut";
  host::Ref<host::ParticleSystem> mareo;

  float toThisPoint = 0.0f;
  /// World units per second.
  float velocidad = 7.0f;
  bool isFlipped = false;
  float timeToRecover = 2.0f;
  float nextRecoveredTime = 0.0f;
  bool isRecovering = false;
  float alphaState = 1.0f;
  /// Opacity gained per second while blinking (a saw-tooth: two ramps a second).
  float incrementoAlpha = 2.0f;
  bool isDead = false;
  /// The pictures of `animations`, looked up when the scene starts.
  std::vector<host::Ref<host::SpriteRenderer>> spriteRenderer;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Sets the target x (world units).
  void MoveTo(float playerPosition) { toThisPoint = playerPosition; }
  /// The knocked-out look; no more movement or blinking until Restart.
  void Dead();
  void InitGame();
  void Restart();
  void OnTriggerEnter2D(const std::string& otherTag);

  void RecoveringState();
  void Recovered();

 private:
  host::Animator* Machine() const;
  void Tint(float alpha);
  void Flip(bool flipped);
  static constexpr float kRunningHold = 0.15f;
  float runningUntil_ = 0.0f;
};

}  // namespace mochi
