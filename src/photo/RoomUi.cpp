/*
 * Passes its arguments on to the kit's round button and returns just the button component; the
 * icon's lift grows with the size, 6 units at 200.
 */
#include "photo/RoomUi.h"

#include "core/ui/UiKit.h"

namespace mochi::RoomUi {

host::Button& RoomButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, float size, const char* icon,
                         float iconAngle) {
  return *kit::RoundButton(engine, name, parent, anchor, position, size,
                           kit::UiSprite(engine, icon),
                           {.iconLift = size * 0.03f, .iconAngle = iconAngle})
              .button;
}

}  // namespace mochi::RoomUi
