#pragma once
// What the mini-games' menus share beyond the UI kit (core/ui/UiKit.h), in reference units of
// the 1080 x 1920 canvas (y up): where the panels and the score bars wait, the panels that slide
// up from below the screen, and the round back button.

#include <glm/glm.hpp>

#include "host/core/fwd.h"

namespace mochi::game_menu {

/// The panels' resting place, below any screen; the score bars', above the top edge.
inline constexpr float kPanelHidden = -1900.0f;
inline constexpr float kBarHidden = 260.0f;

/// A panel with the shared skin, waiting below the screen and sliding up to `restY` in 0.5 s.
host::GameObject& MenuPanel(host::Engine& engine, const char* name, host::GameObject& parent,
                            glm::vec2 size, float restY);
/// A round back button of side `size` with the shared skin.
host::Button& BackButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, float size);

}  // namespace mochi::game_menu
