/*
 * Links a selector button to its room: Awake connects the click, Start paints the button by
 * whether the scene is registered, and Press passes the scene name to the controller.
 */
#include "talking/RoomButton.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "talking/TalkingUiController.h"

namespace mochi {

namespace {

/// Greyed: the picture faded toward the panel's cream, as a room not open yet.
constexpr glm::vec4 kGreyed{0.78f, 0.78f, 0.84f, 0.55f};

}  // namespace

void RoomButton::Awake() {
  host::Button* button = GetComponent<host::Button>();
  if (!button) {
    host::LogError("RoomButton on '" + Object().Name() + "' has no button");
    return;
  }
  // The listener holds a Ref rather than this, so a click after the component is gone does
  // nothing.
  host::Ref<RoomButton> self = RefAs<RoomButton>();
  button->onClick.Add([self] {
    if (RoomButton* room = self.Get()) room->Press();
  });
}

bool RoomButton::IsOpen() const {
  return GetEngine().Scenes().Has(scene);
}

void RoomButton::Start() {
  // The look is decided once here, whereas Press asks IsOpen afresh on each click.
  const bool open = IsOpen();
  if (host::Image* image = GetComponent<host::Image>())
    image->color = open ? glm::vec4(1.0f) : kGreyed;
  if (host::GameObject* badge = locked.Get()) badge->SetActive(!open);
}

void RoomButton::Press() {
  if (!IsOpen()) {
    host::Log("Game selector: the room " + scene +
              " is not in this build yet; its button stays greyed");
    return;
  }
  if (TalkingUiController* home = controller.Get()) home->OpenScene(scene);
}

}  // namespace mochi
