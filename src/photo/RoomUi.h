#pragma once
// The round buttons of the photo booth and the postcard room: the kit's, with the shared skin and
// an icon of the UI sheet lifted by 3 % of the button's side.

#include <glm/glm.hpp>

#include "host/core/fwd.h"

namespace mochi::RoomUi {

/// A round button of side `size` with `icon` over it, turned by `iconAngle` degrees.
host::Button& RoomButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, float size, const char* icon,
                         float iconAngle = 0.0f);

}  // namespace mochi::RoomUi
