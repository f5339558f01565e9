#pragma once
// Small helpers the hearts game's panels share: a localized text into a label (keeping the
// scene's own words while no language file has been read), the three best scores into labels,
// and the way out of the scene.

#include <string>

#include "host/core/Ref.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace mochi {

/// Sets `label` to `text`. An empty text (no language file read yet) gives `fallback`, or keeps
/// the label's own words when there is none.
void SetHeartsText(const host::Ref<host::Text>& label, const std::string& text,
                   const char* fallback = nullptr);

/// The stored best scores of easy, normal and hard as decimal numbers into the three labels.
void ShowBestScores(const host::Ref<host::Text>& easy, const host::Ref<host::Text>& normal,
                    const host::Ref<host::Text>& hard);

/// Leaving: switches the curtain on and sends TRANSITION_OUT; its arrival sends EXIT.
void LeaveHeartsGame(const host::Ref<host::GameObject>& transition);

}  // namespace mochi
