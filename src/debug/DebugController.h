#pragma once
// The developer's mute switch of the voice loop and the frame counter: shown in development
// builds only (OsDevice::IsDevelopmentBuild: the debug build or --dev on the desktop), hidden
// otherwise, so a child never sees them and the voice loop is never muted in a release.

#include "debug/VoiceLoopTuning.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class DebugController : public host::Component {
 public:
  // Scene links.
  host::Ref<host::Toggle> toggleButton;
  VoiceLoopTuning talking;
  host::Ref<host::GameObject> gameObjectFPS;

  void Start() override;
  /// Copies the switch's state into the voice loop's mute switch.
  void ToggleChange(host::Toggle& toggle);
};

}  // namespace mochi
