/*
 * Builds the UI pieces that the photo booth and the postcard room share. Element makes a placed
 * object, Picture puts a sprite on one, and RoundButton combines them into a button with its icon
 * on a child object.
 */
#include "photo/RoomUi.h"

#include "core/Evento.h"
#include "core/ui/Buttons.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/Transition.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace mochi::RoomUi {

host::GameObject& Element(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  return host::CreateUiElement(engine, name, parent, anchor, position, size);
}

host::Image& Picture(host::Engine& engine, host::GameObject& o, const char* sprite) {
  auto& image = o.AddComponent<host::Image>();
  image.sprite = engine.Service<host::SpriteLibrary>().Load("Sprite/ui", sprite);
  return image;
}

host::Button& RoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, float size, const char* icon,
                          float iconAngle) {
  host::GameObject& o = Element(engine, name, parent, anchor, position, {size, size});
  auto& background = o.AddComponent<host::Image>();
  auto& button = o.AddComponent<host::Button>();
  o.AddComponent<Buttons>().background = background.RefAs<host::Image>();
  // The icon takes 60% of the button and sits 3% above its middle: a size of 200 gives a 120 unit
  // icon raised by 6.
  host::GameObject& mark =
      Element(engine, "Icon", o, {0.5f, 0.5f}, {0.0f, size * 0.03f}, glm::vec2(size * 0.6f));
  // Only the icon turns, so one right arrow at 180 degrees also serves as "previous".
  mark.transform.SetLocalAngleZ(iconAngle);
  // Touches pass through the icon to the button's background.
  Picture(engine, mark, icon).raycastTarget = false;
  return button;
}
}  // namespace mochi::RoomUi
