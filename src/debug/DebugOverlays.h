#pragma once
// The debug aids as a scene carries them, on an overlay canvas of their own ("DebugCanvas", over
// the app's UI and the ads): the frame counter at the right of the top strip; in the bottom left
// corner, side by side, the voice loop's mute switch ("MuteSwitch") and the switch that opens the
// tuning panel ("TuneSwitch"), clear of the titles at the top; the panel ("DebugTalking": four
// sliders with their values, and the on-screen log under them), closed at start. The switches and
// the counter show in development builds only (DebugController); the tuning switch goes with them.

#include "host/core/fwd.h"

namespace mochi {

struct VoiceLoopTuning;

/// Builds the aids for the voice loop `talking`; answers the "DebugCanvas" object.
host::GameObject& BuildDebugOverlays(host::Engine& engine, const VoiceLoopTuning& talking);

}  // namespace mochi
