/*
 * One flag, showMenu, links input to display: the button flips it, the song event clears it, and
 * Update hands it to the panel's animator. Neither handler touches the animator, so a change takes
 * effect at the next Update.
 */
#include "dance/DropDown.h"

#include "core/EventManager.h"
#include "core/ui/SwitchSpriteButton.h"
#include "host/animation/Animator.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace mochi {

void DropDown::Start() {
  button = GetComponent<host::Button>();
  image = GetComponent<host::Image>();
  switchButton = GetComponent<SwitchSpriteButton>();
  if (!button || !image) {
    host::LogError("DropDown on '" + Object().Name() + "' needs a button and an image");
  }
  EventManager::Manager().Listen(*this, Evento::PLAY_JUKEBOX_SONG);
  if (image) {
    image->SetFillAmount(1.0f);
    if (baseSprite) image->sprite = baseSprite;
  }
  if (button) button->interactable = true;
}

void DropDown::Update() {
  if (host::Animator* panel = anim.Get()) panel->SetBool("showMenu", showMenu);
}

void DropDown::ButtonShowMenu() {
  showMenu = !showMenu;
}

void DropDown::PlayJukeBoxSong() {
  // Assigned, not flipped, so a song starting while the list is closed leaves it closed.
  showMenu = false;
}

}  // namespace mochi
