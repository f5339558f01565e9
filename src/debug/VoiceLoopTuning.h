#pragma once
// The voice loop's values that the debug aids switch and tune. The voice loop lives in the home
// scene's folder, which builds the debug aids; so the aids reach its values through this view,
// made by the voice loop's owner (see TalkingScene), instead of naming the loop's class.
//
// The pointers are into the voice loop component: valid while `owner` answers non-null.

#include <cstdint>

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace mochi {

struct VoiceLoopTuning {
  host::Ref<host::Component> owner;
  bool* muteListening = nullptr;             // `_debugMuteListening`
  float* minimumAudioLevel = nullptr;        // level that starts a recording
  float* volumeRetryTimeLongSecs = nullptr;  // seconds before listening again
  std::int32_t* minimumRecordTimeMs = nullptr;
  float* recordingAudioLevel = nullptr;  // level below which a recording ends

  /// The voice loop still exists (and so do the values).
  bool Alive() const { return owner.Get() != nullptr; }
};

}  // namespace mochi
