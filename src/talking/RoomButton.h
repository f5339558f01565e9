#pragma once
// A button of the game selector that opens one room. A room that this build does not have yet
// (no scene registered under its name) shows its button greyed with a padlock, and a press only
// writes a log line; registering the room's scene switches the button on.

#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class TalkingUiController;

class RoomButton : public host::Component {
 public:
  // Scene data.
  /// The room's scene name, passed to TalkingUiController::OpenScene.
  std::string scene;
  host::Ref<TalkingUiController> controller;
  /// The padlock badge shown while the room does not exist.
  host::Ref<host::GameObject> locked;

  void Awake() override;
  void Start() override;

  /// True when the room's scene exists in this build.
  bool IsOpen() const;
  /// The button's click.
  void Press();
};

}  // namespace mochi
