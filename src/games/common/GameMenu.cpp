/*
 * Fixes the choices the mini-games' menus share and leaves the building to the UI kit: where a
 * panel waits, how long it slides, and which icon a back button carries.
 */
#include "games/common/GameMenu.h"

#include "core/ui/UiKit.h"

namespace mochi::game_menu {

host::GameObject& MenuPanel(host::Engine& engine, const char* name, host::GameObject& parent,
                            glm::vec2 size, float restY) {
  return kit::SlidingPanel(engine, name, parent, size, {0.0f, kPanelHidden}, {0.0f, restY}, 0.5f);
}

host::Button& BackButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, float size) {
  return *kit::RoundButton(engine, name, parent, anchor, position, size,
                           kit::UiSprite(engine, "ui_icon_back"), {.iconShare = 0.58f})
              .button;
}

}  // namespace mochi::game_menu
