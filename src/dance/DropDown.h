#pragma once
// The song-menu button: a press opens or closes the song list; a song starting closes it. The
// list panel's state machine (boolean "showMenu") is told every frame whether to show it.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class SwitchSpriteButton;

class DropDown : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("PlayJukeBoxSong", &DropDown::PlayJukeBoxSong))

  bool showMenu = false;
  // Scene links.
  host::Ref<host::Animator> anim;
  host::SpriteRef baseSprite;

  /// Found on its own object when it starts.
  host::Button* button = nullptr;
  host::Image* image = nullptr;
  SwitchSpriteButton* switchButton = nullptr;

  void Start() override;
  void Update() override;

  void ButtonShowMenu();
  void PlayJukeBoxSong();
};

}  // namespace mochi
