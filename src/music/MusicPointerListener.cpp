/*
 * Counts the fingers on one piano key and turns a touch going down into a bus event; the song
 * player comes in by another way, through Animate().
 */
#include "music/MusicPointerListener.h"

#include "core/EventManager.h"
#include "host/animation/Animator.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"

namespace mochi {

void MusicPointerListener::Start() {
  if (auto* animator = GetComponent<host::Animator>()) {
    animator_ = animator->RefAs<host::Animator>();
  } else {
    host::LogError("Piano key '" + Object().Name() + "' has no animation state machine");
  }
}

void MusicPointerListener::OnPointerDown(const host::PointerEvent&) {
  ++held_;
  EventManager::Manager().Send(Evento::PLAY_PIANO_KEY, host::Value(key));
}

void MusicPointerListener::OnPointerUp(const host::PointerEvent&) {
  // An up that follows OnDisable finds 0 and must not go below it.
  held_ = held_ > 0 ? held_ - 1 : 0;
}

void MusicPointerListener::OnDisable() {
  held_ = 0;
}

void MusicPointerListener::Animate() {
  if (host::Animator* animator = animator_.Get()) animator->SetTrigger("play");
}

}  // namespace mochi
