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
/// The stream is delayed by the effect's latency (tens of milliseconds): output starts with
/// silence until SoundTouch holds enough sound to deliver whole blocks without gaps.
class PitchShiftEffect : public AudioEffect {
 public:
  /// `maxBlockFrames`: the largest block Process will be given.
  PitchShiftEffect(int sampleRate, int channels, float semitones, int maxBlockFrames);
  ~PitchShiftEffect() override;
  void Process(float* samples, int frames) override;
  void Reset() override;
  bool SetParameter(std::string_view name, float value) override;
  bool GetParameter(std::string_view name, float& value) const override;
  /// Frames of delay between input and output once primed.
  int LatencyFrames() const { return primeFrames_; }

 private:
  std::unique_ptr<soundtouch::SoundTouch> st_;
  int channels_;
  int primeFrames_;
  bool primed_ = false;
  float appliedSemitones_;
  std::atomic<float> semitones_;
};

}  // namespace host
