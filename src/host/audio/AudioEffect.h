#pragma once
// Effects of an audio mixer group, and the two the app's mixers use: a pitch shift that keeps the
// tempo (SoundTouch) and a gain in decibels.
//
// An effect is made on the main thread and handed to a mixer group; from then on its Process and
// Reset run on the audio renderer's thread (the device's callback on desktop) and must neither
// allocate nor lock. Parameters are atomics that the main thread sets and Process reads.

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace host {

class AudioEffect {
 public:
  virtual ~AudioEffect() = default;
  /// Renderer side: processes `frames` interleaved frames of `channels` in place.
  virtual void Process(float* samples, int frames) = 0;
  /// Renderer side: forgets buffered sound (the group fell silent).
  virtual void Reset() {}
  /// Main side: sets a named parameter; false when the effect has no such parameter.
  virtual bool SetParameter(std::string_view name, float value) = 0;
  virtual bool GetParameter(std::string_view name, float& value) const = 0;
  /// Frames by which the output lags the input, the same for every block size: after Reset, the
  /// sound given at input frame k comes out at output frame k + LatencyFrames(). Fixed once the
  /// effect is made. The renderer reads a group's clips this far ahead so that they are heard
  /// when they play (AudioRenderer).
  virtual int LatencyFrames() const { return 0; }
};

/// Gain in decibels. Parameter "gainDb".
class GainEffect : public AudioEffect {
 public:
  GainEffect(int channels, float gainDb = 0.0f);
  void Process(float* samples, int frames) override;
  bool SetParameter(std::string_view name, float value) override;
  bool GetParameter(std::string_view name, float& value) const override;

 private:
  int channels_;
  std::atomic<float> gainDb_;
};

/// Raises or lowers the pitch by semitones with the tempo kept. Parameter "pitchSemitones".
/// The output lags the input by LatencyFrames() (about 75 ms at 44.1 kHz): SoundTouch works in
/// overlapping sequences and hands its output over in bursts, so the effect holds that many
/// frames back to deliver every block whole. Nothing of the input is lost at the start.
class PitchShiftEffect : public AudioEffect {
 public:
  /// `maxBlockFrames`: the largest block Process will be given.
  PitchShiftEffect(int sampleRate, int channels, float semitones, int maxBlockFrames);
  ~PitchShiftEffect() override;
  void Process(float* samples, int frames) override;
  void Reset() override;
  bool SetParameter(std::string_view name, float value) override;
  bool GetParameter(std::string_view name, float& value) const override;
  int LatencyFrames() const override { return delay_; }

 private:
  void Restart();

  std::unique_ptr<soundtouch::SoundTouch> st_;
  int channels_;
  int leadIn_ = 0;            // silent frames SoundTouch swallows at its start before it keeps time
  int delay_ = 0;             // frames of silence handed out after a reset
  int silence_ = 0;           // of them still to hand out
  std::vector<float> zeros_;  // leadIn_ frames of silence
  float appliedSemitones_;
  std::atomic<float> semitones_;
};

}  // namespace host
