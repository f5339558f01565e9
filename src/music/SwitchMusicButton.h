#pragma once
// A song button: an on/off toggle that starts its song and stops it. At most one is on: starting
// a song first broadcasts STOP_PIANO_SONG, which switches every other button off.
//
// Toggle (a touch released over the button, or the song player reaching the end of its song):
//   on:  sends STOP_PIANO_SONG; its own stop handler then switches it off.
//   off: marks itself as the last to start (`iAmTheLast`), sends STOP_PIANO_SONG, shows
//        "boton_on", sends PLAY_PIANO_SONG with its song number, is on, and reports the song
//        choice to analytics.

#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"
#include "host/ui/PointerHandler.h"

namespace mochi {

class SwitchMusicButton : public host::Component, public host::PointerHandler {
 public:
  MOCHI_HANDLERS(host::On("StopPianoSong", &SwitchMusicButton::StopPianoSong))

  /// 1 to 5 (scene data).
  int songNumber = 0;
  /// Where the two pictures come from, fixed at creation.
  std::string spriteSheetPath = "Sprite/sprite_general";
  host::SpriteRef spriteOff;  // "boton_off"
  host::SpriteRef spriteOn;   // "boton_on"
  bool isOn = false;
  /// Set while this button starts a song, so that the stop it broadcasts first leaves it on.
  bool iAmTheLast = false;

  /// Finds its image, loads the two pictures (shows the off one), registers for STOP_PIANO_SONG.
  void Awake() override;
  void OnPointerClick(const host::PointerEvent& event) override;

  void SwitchButton();
  void StopPianoSong();

 private:
  void Show(const host::SpriteRef& sprite);

  host::Image* image_ = nullptr;
};

}  // namespace mochi
