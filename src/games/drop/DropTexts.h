#pragma once
// Small helpers the drop game's panels share: a localized text into a label (keeping the
// scene's own words while no language file has been read) and the way out of the scene.

#include <string>

#include "host/core/Ref.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace mochi {

/// Sets `label` to `text`. An empty text (no language file read yet) gives `fallback`, or keeps
/// the label's own words when there is none.
void SetDropText(const host::Ref<host::Text>& label, const std::string& text,
                 const char* fallback = nullptr);

/// Leaving: switches the curtain on and sends TRANSITION_OUT; its arrival sends EXIT.
void LeaveDropGame(const host::Ref<host::GameObject>& cortinilla);

}  // namespace mochi
