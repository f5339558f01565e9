#pragma once
// The tuning panel of the voice loop: one slider and one text per value. At start each slider
// reaches twice the value's current setting and sits at it; moving a slider writes the value at
// once (the voice loop reads it every frame) and shows it.

#include "debug/VoiceLoopTuning.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class DebugTalking : public host::Component {
 public:
  // Scene links. The sliders' minimums are scene data, set on the sliders.
  host::Ref<host::Slider> SliderThresholdRec;  // minimumAudioLevel
  host::Ref<host::Text> TextThresholdRec;
  host::Ref<host::Slider> SliderRetrySecs;  // volumeRetryTimeLongSecs
  host::Ref<host::Text> TextRetrySecs;
  host::Ref<host::Slider> SliderMinRec;  // minimumRecordTimeMs
  host::Ref<host::Text> TextMinRec;
  host::Ref<host::Slider> SliderRecAudioLevel;  // recordingAudioLevel
  host::Ref<host::Text> TextRecAudioLevel;
  VoiceLoopTuning talking;

  void Start() override;

 private:
  /// Sets up one slider for a value: range, position, text, and the writer of its changes.
  void Link(const host::Ref<host::Slider>& slider, const host::Ref<host::Text>& text, float current,
            std::function<void(float)> write);
  void Show(const host::Ref<host::Text>& text, float value);
};

}  // namespace mochi
