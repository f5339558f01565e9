#pragma once
// Building blocks of the two rooms' UI, in the home scene's style: elements placed on the
// 1080 × 1920 canvas, round skinned buttons with an icon, and the curtain.

#include <glm/glm.hpp>

namespace host {
class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
}  // namespace host

namespace mochi::RoomUi {

host::GameObject& Element(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A picture of the "Sprite/ui" sheet on `o`.
host::Image& Picture(host::Engine& engine, host::GameObject& o, const char* sprite);
/// A round button with the shared skin and `icon` over it, turned by `iconAngle` degrees.
host::Button& RoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, float size, const char* icon,
                          float iconAngle = 0.0f);
/// The curtain over everything: it covers the screen at the start, slides off to the right on
/// TRANSITION_IN and comes back on TRANSITION_OUT, sending EXIT on its arrival.
host::GameObject& Curtain(host::Engine& engine, host::GameObject& canvasObject,
                          host::Canvas& canvas);

}  // namespace mochi::RoomUi
