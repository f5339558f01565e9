#pragma once
// Building blocks of the two rooms' UI, in the home scene's style: elements placed on the
// 1080 × 1920 canvas, round skinned buttons with an icon, and the curtain.

#include <glm/glm.hpp>

#include "host/core/fwd.h"

namespace mochi::RoomUi {

host::GameObject& Element(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A picture of the "Sprite/ui" sheet on `o`.
host::Image& Picture(host::Engine& engine, host::GameObject& o, const char* sprite);
/// A round button with the shared skin and `icon` over it, turned by `iconAngle` degrees.
host::Button& RoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, float size, const char* icon,
                          float iconAngle = 0.0f);

}  // namespace mochi::RoomUi
