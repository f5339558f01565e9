/*
 * Runs the player's figure from a target x and from trigger contacts. MoveTo only stores the
 * target; Update walks toward it, picks the running look and counts down the recovery that a hit
 * began. Recovery starts and ends with IS_RECOVERING on the bus, which keeps the enemies' own
 * flags in step. Once isDead is set, Update and the state machine stand still until Restart.
 */
#include "games/drop/Player.h"

#include <cmath>

#include "core/EventManager.h"
#include "games/drop/Drop_AudioManager.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/world/ParticleSystem.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

void Player::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::INITGAME);
  bus.Listen(*this, Evento::RESTART);
}

void Player::Start() {
  spriteRenderer.clear();
  if (host::GameObject* look = animations.Get()) {
    // Pictures that are inactive now are collected too (true), so the blink also reaches looks
    // shown later.
    for (host::SpriteRenderer* r : look->GetComponentsInChildren<host::SpriteRenderer>(true)) {
      spriteRenderer.push_back(r->RefAs<host::SpriteRenderer>());
    }
  }
}

host::Animator* Player::Machine() const {
  // Knocked out, the look is held: nothing but Restart changes it.
  host::GameObject* look = isDead ? nullptr : animations.Get();
  return look ? look->GetComponent<host::Animator>() : nullptr;
}

void Player::Tint(float alpha) {
  for (const auto& ref : spriteRenderer) {
    if (host::SpriteRenderer* r = ref.Get()) r->color = {1.0f, 1.0f, 1.0f, alpha};
  }
}

void Player::Flip(bool flipped) {
  isFlipped = flipped;
  if (host::GameObject* look = animations.Get()) {
    glm::vec3& scale = look->transform.localScale;
    // Taking abs first makes the call repeatable: flipping twice to the same side keeps the sign,
    // and the size of the scale is kept.
    scale.x = flipped ? -std::abs(scale.x) : std::abs(scale.x);
  }
}

void Player::Update() {
  if (isDead) return;
  host::Engine& engine = GetEngine();
  const float dt = engine.Clock().DeltaTime();
  glm::vec3& p = GetTransform().localPosition;
  // The exact comparison works because the last step below assigns toThisPoint itself and does not
  // overshoot.
  const bool running = p.x != toThisPoint;
  if (running) {
    const float step = dt * velocidad;
    if (p.x > toThisPoint) {
      if (!isFlipped) Flip(true);
      // At speed 7 and a frame of 0.02 s the step is 0.14: from 1.0 toward 0.9 it would pass the
      // target, so x becomes exactly 0.9.
      p.x = p.x - step > toThisPoint ? p.x - step : toThisPoint;
    } else {
      if (isFlipped) Flip(false);
      p.x = p.x + step < toThisPoint ? p.x + step : toThisPoint;
    }
  }
  // Running shows a moment past the last step, so a finger moving slowly does not flicker
  // between the running and the standing look.
  if (running) runningUntil_ = engine.Clock().Time() + kRunningHold;
  if (host::Animator* machine = Machine()) {
    machine->SetBool("Running", engine.Clock().Time() < runningUntil_);
  }
  if (isRecovering) {
    if (engine.Clock().Time() < nextRecoveredTime) {
      // Opacity climbs and wraps to 0 at 1: from 1.0 a frame of 0.02 s gives 1.04, which wraps to
      // 0.04.
      alphaState = std::fmod(alphaState + incrementoAlpha * dt, 1.0f);
      Tint(alphaState);
    } else {
      Recovered();
    }
  }
}

void Player::OnTriggerEnter2D(const std::string& otherTag) {
  if (otherTag == "Candy") {
    if (host::Animator* machine = Machine()) machine->Play("PlayerEating");
    if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) {
      audio->PlaySound(Drop_AudioManager::Sounds::EATING);
    }
  } else if (otherTag == "Enemy" && !isRecovering) {
    // The looks are optional here: without a machine, or when knocked out, the sound and the
    // recovery still follow.
    if (host::Animator* machine = Machine()) machine->Play("PlayerHitted");
    if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) {
      audio->PlaySound(Drop_AudioManager::Sounds::CATAPLOF);
    }
    RecoveringState();
  }
}

void Player::RecoveringState() {
  if (host::ParticleSystem* stars = mareo.Get()) {
    stars->Object().SetActive(true);
    stars->loop = true;
    stars->Play();
  }
  isRecovering = true;
  // A hit at 10 s ends in the first Update at or after 12 s, with the default of two seconds.
  nextRecoveredTime = GetEngine().Clock().Time() + timeToRecover;
  EventManager::Manager().Send(Evento::IS_RECOVERING, host::Value(true));
}

void Player::Recovered() {
  if (host::ParticleSystem* stars = mareo.Get()) {
    stars->Stop();
    stars->Clear();
    stars->Object().SetActive(false);
  }
  isRecovering = false;
  Tint(1.0f);
  EventManager::Manager().Send(Evento::IS_RECOVERING, host::Value(false));
}

void Player::Dead() {
  if (host::Animator* machine = Machine()) {
    machine->SetBool("Running", false);
    machine->Play(golpeado);
  }
  // Set last, because Machine returns null once isDead is true and the knocked-out look would not
  // be played.
  isDead = true;
}

void Player::InitGame() {
  // The target is reset together with the position, otherwise the player would run off to the old
  // target when shown again.
  toThisPoint = 0.0f;
  GetTransform().localPosition.x = 0.0f;
  Object().SetActive(false);
}

void Player::Restart() {
  Object().SetActive(true);
  // Must come before Machine, which gives nothing while isDead is set.
  isDead = false;
  if (host::Animator* machine = Machine()) machine->Play(firstSprite);
  // Runs even if no recovery was under way: it clears stars and half-faded pictures left by a game
  // that ended during the blink, and tells the enemies that hits count again.
  Recovered();
}

}  // namespace mochi
