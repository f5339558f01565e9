/*
 * Toggles one song and its on/off picture: a click and the song's natural end both go through
 * SwitchButton, while switching off itself happens in the stop handler that the bus calls.
 */
#include "music/SwitchMusicButton.h"

#include "analytics/AnalyticsManager.h"
#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/Image.h"

namespace mochi {

void SwitchMusicButton::Awake() {
  image_ = GetComponent<host::Image>();
  if (!image_) host::LogError("Song button '" + Object().Name() + "' has no image");
  auto& sprites = GetEngine().Service<host::SpriteLibrary>();
  spriteOff = sprites.Load(spriteSheetPath, "boton_off");
  spriteOn = sprites.Load(spriteSheetPath, "boton_on");
  Show(spriteOff);
  EventManager::Manager().Listen(*this, Evento::STOP_PIANO_SONG);
}

void SwitchMusicButton::OnPointerClick(const host::PointerEvent&) {
  SwitchButton();
}

void SwitchMusicButton::SwitchButton() {
  EventManager& bus = EventManager::Manager();
  if (isOn) {
    bus.Send(Evento::STOP_PIANO_SONG);
    return;
  }
  iAmTheLast = true;
  // Has to go before PLAY_PIANO_SONG: the controller's stop handler clears isPlayingSong, so the
  // other order would end the new song at once.
  bus.Send(Evento::STOP_PIANO_SONG);
  Show(spriteOn);
  bus.Send(Evento::PLAY_PIANO_SONG, host::Value(songNumber));
  isOn = true;
  AnalyticsManager::Manager().SendInteractionEvent(
      AnalyticsManager::Scene::Music, AnalyticsManager::InteractionType::TubeSongSelected,
      std::to_string(songNumber));
}

// With song 2 on and button 3 clicked, button 2 goes off here while button 3 only drops its mark.
void SwitchMusicButton::StopPianoSong() {
  if (!iAmTheLast) {
    isOn = false;
    Show(spriteOff);
  } else {
    iAmTheLast = false;
  }
}

void SwitchMusicButton::Show(const host::SpriteRef& sprite) {
  if (image_) image_->sprite = sprite;
}

}  // namespace mochi
