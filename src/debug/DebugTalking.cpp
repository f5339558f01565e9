/*
 * Ties four sliders to the voice loop's settings through the pointers in VoiceLoopTuning. Start
 * hands each setting that has a pointer to Link, which places the slider at the current value and
 * adds a listener that writes the setting and then refreshes the text. The settings are read only
 * at Start, so a change made elsewhere later does not move a slider.
 */
#include "debug/DebugTalking.h"

#include "debug/DebugNumber.h"
#include "host/core/Engine.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace mochi {

void DebugTalking::Start() {
  if (!talking.Alive()) return;
  VoiceLoopTuning t = talking;
  // Each writer checks that the voice loop is still there: the panel may outlive it.
  auto writer = [t](auto* field, auto convert) {
    return std::function<void(float)>([t, field, convert](float v) {
      if (t.Alive() && field) *field = convert(v);
    });
  };
  auto same = [](float v) { return v; };
  if (t.minimumAudioLevel) {
    Link(SliderThresholdRec, TextThresholdRec, *t.minimumAudioLevel,
         writer(t.minimumAudioLevel, same));
  }
  if (t.volumeRetryTimeLongSecs) {
    Link(SliderRetrySecs, TextRetrySecs, *t.volumeRetryTimeLongSecs,
         writer(t.volumeRetryTimeLongSecs, same));
  }
  if (t.minimumRecordTimeMs) {
    // Milliseconds are whole: the slider's value is cut toward zero (812.7 → 812); its text
    // keeps the slider's own value.
    Link(SliderMinRec, TextMinRec, static_cast<float>(*t.minimumRecordTimeMs),
         writer(t.minimumRecordTimeMs, [](float v) { return static_cast<std::int32_t>(v); }));
    if (host::Slider* slider = SliderMinRec.Get()) {
      slider->maxValue = static_cast<float>(*t.minimumRecordTimeMs * 2);
    }
  }
  if (t.recordingAudioLevel) {
    Link(SliderRecAudioLevel, TextRecAudioLevel, *t.recordingAudioLevel,
         writer(t.recordingAudioLevel, same));
  }
}

void DebugTalking::Link(const host::Ref<host::Slider>& slider, const host::Ref<host::Text>& text,
                        float current, std::function<void(float)> write) {
  host::Slider* s = slider.Get();
  if (!s) return;
  // The range is fixed at twice the starting value, so with a minimum of 0 the handle starts in
  // the middle: 0.006 gives 0 to 0.012.
  s->maxValue = current * 2.0f;
  // Set without notifying, so nothing is written back here and the text needs its own Show call.
  s->SetValueWithoutNotify(current);
  Show(text, current);
  host::Ref<DebugTalking> self = RefAs<DebugTalking>();
  host::Ref<host::Text> label = text;
  // The label is held by value because `text` is a reference that this listener outlives. The
  // write does not depend on the panel; only the text does.
  s->onValueChanged.Add([self, label, write](float v) {
    write(v);
    if (self) self->Show(label, v);
  });
}

void DebugTalking::Show(const host::Ref<host::Text>& text, float value) {
  if (host::Text* t = text.Get()) t->text = FormatDeviceNumber(value, GetEngine().Os().Language());
}

}  // namespace mochi
