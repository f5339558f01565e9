#pragma once
// A button that alternates between two pictures on each click; a song starting
// (PLAY_JUKEBOX_SONG) puts it back on the first.

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class SwitchSpriteButton : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("PlayJukeBoxSong", &SwitchSpriteButton::PlayJukeBoxSong))

  // Scene data.
  host::SpriteRef sprite1;
  host::SpriteRef sprite2;

  host::Button* boton = nullptr;
  bool isSprite1 = true;
  host::Image* imageComponent = nullptr;

  /// Finds its button and image, switches on the button's clicks, registers for
  /// PLAY_JUKEBOX_SONG.
  void Awake() override;

  void Switch();
  void PlayJukeBoxSong();
};

}  // namespace mochi
