/*
 * Runs the drop game by answering events from the bus with further events and with direct calls to
 * the player and the audio. Awake subscribes the handlers, Start opens the scene, and from then on
 * each handler takes the game one step further. Update works beside them, turning the newest
 * finger into the player's target; `isPlaying` joins the two, opened by the count-down and closed
 * by death or the menu. Exit ends it all and takes effect once.
 */
#include "games/drop/Drop_Game.h"
#include "core/ui/Transition.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/TalkingUtils.h"
#include "games/drop/Drop_AudioManager.h"
#include "games/drop/Player.h"
#include "host/core/Engine.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/world/Camera.h"

namespace mochi {

// Subscribing belongs here and not in Start, which already sends TRANSITION_IN and so sets off the
// chain that leads back to InitGame.
void Drop_Game::Awake() {
  EventManager& bus = EventManager::Manager();
  for (Evento e : {Evento::START_PLAYING, Evento::TRANSITION_OUT, Evento::DEAD,
                   Evento::START_COUNTDOWN, Evento::RESTART, Evento::EXIT, Evento::INITGAME}) {
    bus.Listen(*this, e);
  }
}

void Drop_Game::Start() {
  BannerManager::Start();
  const host::Camera* camera = gameCamera.Get();
  const host::ScreenInfo screen = GetEngine().Os().Screen();
  const float h = camera ? camera->orthographicSize : 5.0f;
  // orthographicSize is half the visible height, so multiplying by width / height gives half the
  // width: 5 on a 1080 x 1920 screen gives 2.8125. A height of zero would divide by zero, hence
  // the fallback to `h`.
  screenLimit = screen.height > 0
                    ? h / static_cast<float>(screen.height) * static_cast<float>(screen.width)
                    : h;
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::GameDrop);
}

// Banner height and system strip add up, each converted from pixels to world units. The sum is
// added to where the objects stand now, so a second call lifts them again.
void Drop_Game::ResizeScreen() {
  host::Engine& engine = GetEngine();
  TalkingUtils& utils = TalkingUtils::Manager();
  const host::ScreenInfo screen = engine.Os().Screen();
  float raise = 0.0f;
  if (DataManager::Manager().ShowBanner()) {
    raise += utils.DistanceFromPixelsToScene(
        static_cast<float>(AdsBanner::Of(engine).GetBannerHeightInPixels()));
  }
  if (screen.fullDisplayHeight > screen.height) {
    raise += utils.DistanceFromPixelsToScene(
        static_cast<float>(screen.fullDisplayHeight - screen.height));
  }
  if (raise == 0.0f) return;
  if (Player* mochi = player.Get()) mochi->GetTransform().localPosition.y += raise;
  if (host::GameObject* field = paralax.Get()) field->transform.localPosition.y += raise;
}

void Drop_Game::Update() {
  host::Engine& engine = GetEngine();
  const host::Input& input = engine.Input();
  // Fingers on the field steer; a finger on a button (or one a handler took) never does.
  const std::vector<host::Touch> touches = input.UnclaimedTouches();
  // The order fingers went down in: a finger that went down this frame goes last.
  std::erase_if(fingers_, [&](int id) {
    const host::Touch* t = input.FindUnclaimedTouch(id);
    return !t || t->phase == host::TouchPhase::Ended || t->phase == host::TouchPhase::Canceled;
  });
  // New fingers go to the back, after the lifted ones were dropped above. With finger 0 down and
  // then 1, the list is {0, 1} and 1 steers; when 1 lifts, 0 takes over again. The list is kept
  // outside play too, so a finger already resting counts once steering opens.
  for (const host::Touch& t : touches) {
    const bool down = t.phase != host::TouchPhase::Ended && t.phase != host::TouchPhase::Canceled;
    if (down && std::find(fingers_.begin(), fingers_.end(), t.fingerId) == fingers_.end()) {
      fingers_.push_back(t.fingerId);
    }
  }
  if (isPlaying && !fingers_.empty()) {
    if (const host::Touch* last = input.FindUnclaimedTouch(fingers_.back())) MoveTo(last->position);
  }
  if (engine.Input().BackPressed()) {
    host::Log("Back key in the drop game: leaving");
    CloseCurtain(cortinilla);
  }
}

void Drop_Game::MoveTo(glm::vec2 screenPosition) {
  const host::Camera* camera = gameCamera.Get();
  Player* mochi = player.Get();
  if (!camera || !mochi) return;
  const float x = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 10.0f}).x;
  // With screenLimit 2.8125 and half a width of 0.6, x stays within ±2.2125. std::clamp needs its
  // bounds in order, so screenLimit must not be less than the player's half width.
  const float limit = screenLimit - grosorMitadDelPlayer;
  mochi->MoveTo(std::clamp(x, -limit, limit));
}

void Drop_Game::StartPlaying() {
  EventManager::Manager().Send(Evento::START_SPAWNER);
  if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) audio->PlayMusic();
}

void Drop_Game::Dead(int /*puntos*/) {
  isPlaying = false;
  EventManager::Manager().Send(Evento::STOP_SPAWNER);
  if (Player* mochi = player.Get()) mochi->Dead();
  if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) {
    // The ending uses the same channel as the tune, so the tune has to stop first.
    audio->StopMusic();
    audio->PlayEnding();
  }
}

void Drop_Game::StartCountDown() {
  isPlaying = true;
  if (Player* mochi = player.Get()) mochi->Object().SetActive(true);
  if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) {
    audio->PlaySound(Drop_AudioManager::Sounds::COUNT);
  }
}

// The last game's objects still hang in the frozen field, so they are cleared as the new
// count-down begins.
void Drop_Game::Restart() {
  EventManager& bus = EventManager::Manager();
  bus.Send(Evento::START_COUNTDOWN);
  bus.Send(Evento::DESTROY_SPAWNEABLE);
}

// Reached when the curtain opens and also from the score bar's back button in mid-game, which is
// why it stops the spawner, empties the field and silences both channels.
void Drop_Game::InitGame() {
  ShowBanner();
  isPlaying = false;
  EventManager& bus = EventManager::Manager();
  bus.Send(Evento::START_MENU);
  bus.Send(Evento::STOP_SPAWNER);
  bus.Send(Evento::DESTROY_SPAWNEABLE);
  if (Drop_AudioManager* audio = Drop_AudioManager::Manager()) {
    audio->StopMusic();
    audio->StopSound();
  }
}

void Drop_Game::Exit() {
  if (leaving_) return;  // the scene is already on its way out
  leaving_ = true;
  // From here on nothing in the scene hears the bus, and Manager() of the audio gives null.
  EventManager::Manager().RemoveAllEvents();
  Drop_AudioManager::Clear();
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

}  // namespace mochi
