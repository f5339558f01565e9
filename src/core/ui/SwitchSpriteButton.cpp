/*
 * Swaps a button's picture on each click and returns to the first one when a song starts.
 * `isSprite1` records which picture is showing, so both handlers update it together with the
 * image.
 */
#include "core/ui/SwitchSpriteButton.h"

#include "core/EventManager.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace mochi {

void SwitchSpriteButton::Awake() {
  boton = GetComponent<host::Button>();
  imageComponent = GetComponent<host::Image>();
  if (!boton || !imageComponent) {
    host::LogError("SwitchSpriteButton on '" + Object().Name() + "' needs a button and an image");
  }
  if (boton) {
    // A Ref, so a click after this component is gone does nothing.
    host::Ref<SwitchSpriteButton> self = RefAs<SwitchSpriteButton>();
    boton->onClick.Add([self] {
      if (SwitchSpriteButton* button = self.Get()) button->Switch();
    });
  }
  EventManager::Manager().Listen(*this, Evento::PLAY_JUKEBOX_SONG);
}

void SwitchSpriteButton::Switch() {
  if (imageComponent) imageComponent->sprite = isSprite1 ? sprite2 : sprite1;
  isSprite1 = !isSprite1;
}

void SwitchSpriteButton::PlayJukeBoxSong() {
  if (imageComponent) imageComponent->sprite = sprite1;
  isSprite1 = true;
}

}  // namespace mochi
