/*
 * Runs the hearts scene from bus events and turns fingers on the plates into raised cones. Awake
 * registers for the events; their handlers switch `isPlaying` and send further events that drive
 * the count-down, the spawners and the hearts. Update passes touches to HandleTouch only while
 * `isPlaying` is set. HandleTouch finds the plate under a finger and keeps the cone in
 * `touchCollisioningOnList`, so that a later frame knows which cone to drop.
 */
#include "games/hearts/Hearts_Game.h"
#include "core/ui/Transition.h"

#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/ui/ProgressiveVisibility.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "host/core/Engine.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/ui/Pick.h"
#include "host/world/Camera.h"

namespace mochi {

void Hearts_Game::Awake() {
  EventManager& bus = EventManager::Manager();
  // Registered in Awake, before Start sends TRANSITION_IN, so the controller is already listening
  // when the opened curtain leads to INITGAME.
  for (Evento e : {Evento::LEVEL, Evento::INITGAME, Evento::START_PLAYING, Evento::ENDGAME,
                   Evento::RESTART, Evento::EXIT}) {
    bus.Listen(*this, e);
  }
}

void Hearts_Game::Start() {
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  // Gives an empty Ref when the cone is unset or has no fade component. Visibility then returns
  // null and the callers skip the fade, while the cone itself still switches on and off.
  auto fade = [](const host::Ref<host::GameObject>& cone) {
    host::GameObject* o = cone.Get();
    ProgressiveVisibility3D* v = o ? o->GetComponent<ProgressiveVisibility3D>() : nullptr;
    return v ? v->RefAs<ProgressiveVisibility3D>() : host::Ref<ProgressiveVisibility3D>();
  };
  conoAzulVisibility = fade(conoAzul);
  conoRojoVisibility = fade(conoRojo);
  conoVerdeVisibility = fade(conoVerde);
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::GameHearts);
}

void Hearts_Game::Update() {
  host::Engine& engine = GetEngine();
  if (isPlaying) {
    // Fingers on the plates, not the ones a button took.
    const std::vector<host::Touch> touches = engine.Input().UnclaimedTouches();
    // The bound matches the three slots of `touchCollisioningOnList`: with five touches, indexes
    // 0, 1 and 2 are handled and the last two are skipped.
    for (std::size_t i = 0; i < touches.size() && i <= 2; ++i) {
      HandleTouch(static_cast<int>(i), touches[i]);
    }
  }
  // Stands outside the `isPlaying` test so that the key also works in the menu, the count-down and
  // the final panel.
  if (engine.Input().BackPressed()) {
    host::Log("Back key in the hearts game: leaving");
    CloseCurtain(transition);
  }
}

// Compares addresses, so `box` must not be null: an unset collider Ref gives null too and would
// match it. HandleTouch calls this only after a box was hit.
CollisioningOn Hearts_Game::PlateOf(const host::BoxCollider* box) const {
  if (box == colliderAzul.Get()) return CollisioningOn::BLUE;
  if (box == colliderRojo.Get()) return CollisioningOn::RED;
  if (box == colliderVerde.Get()) return CollisioningOn::GREEN;
  return CollisioningOn::NONE;
}

host::GameObject* Hearts_Game::Cone(CollisioningOn cone) const {
  switch (cone) {
    case CollisioningOn::RED:
      return conoRojo.Get();
    case CollisioningOn::BLUE:
      return conoAzul.Get();
    case CollisioningOn::GREEN:
      return conoVerde.Get();
    case CollisioningOn::NONE:
      break;
  }
  return nullptr;
}

ProgressiveVisibility3D* Hearts_Game::Visibility(CollisioningOn cone) const {
  switch (cone) {
    case CollisioningOn::RED:
      return conoRojoVisibility.Get();
    case CollisioningOn::BLUE:
      return conoAzulVisibility.Get();
    case CollisioningOn::GREEN:
      return conoVerdeVisibility.Get();
    case CollisioningOn::NONE:
      break;
  }
  return nullptr;
}

void Hearts_Game::HandleTouch(int index, const host::Touch& touch) {
  if (index < 0 || index > 2) return;
  const host::Camera* view = camara.Get();
  if (!view) return;
  // A finger slid over a UI picture meets no box: it keeps what it holds.
  const host::Picked picked = host::Pick(GetEngine(), touch.position, view);
  const bool hitSomething = picked.kind == host::Picked::Kind::Box;
  const CollisioningOn plate = hitSomething ? PlateOf(picked.box.collider) : CollisioningOn::NONE;
  CollisioningOn& held = touchCollisioningOnList[static_cast<std::size_t>(index)];
  // Handled before the test for a missed box, because a finger lifted over nothing must still free
  // its slot. Behind that test the slot would keep its old cone.
  if (touch.phase == host::TouchPhase::Ended) {
    if (ProgressiveVisibility3D* fade = Visibility(plate)) fade->Hide();
    held = CollisioningOn::NONE;
    return;
  }
  if (!hitSomething) return;
  if (plate == CollisioningOn::NONE) {
    Disconnect(index);
    return;
  }
  // A finger that slides from the red plate to the blue one has `held` RED and `plate` BLUE: the
  // red cone goes off, the slot becomes BLUE and the blue cone rises. A finger that stays on its
  // plate skips the drop and raises the same cone again each frame.
  if (held != CollisioningOn::NONE && held != plate) Disconnect(index);
  held = plate;
  Raise(plate);
}

// The object is switched on before its fade is asked to show, since Disconnect and EndGame leave
// cones inactive.
void Hearts_Game::Raise(CollisioningOn cone) {
  if (host::GameObject* o = Cone(cone)) o->SetActive(true);
  if (ProgressiveVisibility3D* fade = Visibility(cone)) fade->Show();
}

// Switches the cone off at once, unlike a lifted finger, which fades it. With nothing held Cone
// returns null, so the call is harmless for an empty slot.
void Hearts_Game::Disconnect(int index) {
  CollisioningOn& held = touchCollisioningOnList[static_cast<std::size_t>(index)];
  if (host::GameObject* o = Cone(held)) o->SetActive(false);
  held = CollisioningOn::NONE;
}

// Keeps the difficulty and starts the count-down. The spawners listen to LEVEL themselves and take
// their speed from it.
void Hearts_Game::Level(int lev) {
  level = lev;
  EventManager::Manager().Send(Evento::START_COUNTDOWN);
}

// Reached from the opening curtain and also from the in-game back button, so it has to clear a
// game cut short: touches off, spawners stopped, hearts removed, music and sounds silenced.
void Hearts_Game::InitGame() {
  isPlaying = false;
  EventManager& bus = EventManager::Manager();
  bus.Send(Evento::START_MENU);
  bus.Send(Evento::STOP_SPAWNER);
  bus.Send(Evento::DESTROY_SPAWNEABLE);
  if (Hearts_AudioManager* audio = Hearts_AudioManager::Manager()) {
    audio->StopMusic();
    audio->StopSound();
  }
}

void Hearts_Game::StartPlaying() {
  if (Hearts_AudioManager* audio = Hearts_AudioManager::Manager()) audio->PlayMusic();
  EventManager::Manager().Send(Evento::START_SPAWNER);
  isPlaying = true;
}

void Hearts_Game::EndGame() {
  isPlaying = false;
  EventManager& bus = EventManager::Manager();
  bus.Send(Evento::STOP_SPAWNER);
  bus.Send(Evento::STOP_SPAWNEABLE);
  // With `isPlaying` off no touch is read any more, so a cone still raised by a finger would stay
  // up unless it is lowered here.
  for (CollisioningOn cone : {CollisioningOn::RED, CollisioningOn::BLUE, CollisioningOn::GREEN}) {
    if (host::GameObject* o = Cone(cone)) o->SetActive(false);
  }
}

// Sends no LEVEL, so the new game keeps the difficulty chosen before. The hearts that EndGame
// froze are removed here.
void Hearts_Game::Restart() {
  EventManager& bus = EventManager::Manager();
  bus.Send(Evento::START_COUNTDOWN);
  bus.Send(Evento::DESTROY_SPAWNEABLE);
}

// `leaving_` is not set back anywhere, so the way out is taken once in the life of this component.
void Hearts_Game::Exit() {
  if (leaving_) return;  // the scene is already on its way out
  leaving_ = true;
  EventManager::Manager().RemoveAllEvents();
  Hearts_AudioManager::Clear();
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

}  // namespace mochi
