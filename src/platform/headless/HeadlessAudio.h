#pragma once
// Headless audio devices: an output that keeps what it was given, rendered in step with the
// simulated clock, and a scripted microphone that hears a timeline of sounds.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/os/AudioDevice.h"

namespace platform::headless {

/// Counts every rendered frame and keeps what a test or a script asks to hear, so that a long
/// run that listens to nothing holds no sound. Frame k of the timeline is the sound at clock
/// time k / sampleRate.
class HeadlessAudioOutput : public host::AudioOutputDevice {
 public:
  /// Read when the engine's audio system is made (on first use): set them before.
  int sampleRate = 44100;
  int channels = 2;

  /// True: keep what is rendered from now on (already keeping: go on). False (the start):
  /// drop what was kept and keep nothing more.
  void Keep(bool keep);
  bool Keeping() const { return keep_; }
  /// The kept sound, interleaved, and the timeline frame of its first frame.
  const std::vector<float>& Kept() const { return kept_; }
  std::size_t KeptFrom() const { return keptFrom_; }

  int SampleRate() const override { return sampleRate; }
  int Channels() const override { return channels; }
  bool PullsOnOwnThread() const override { return false; }
  void Write(std::span<const float> interleaved) override;

  /// Frames rendered so far, kept or not.
  std::size_t Frames() const { return frames_; }
  /// Channel 0 between two clock times (seconds), clamped to what was kept.
  std::vector<float> Mono(double fromSeconds, double toSeconds) const;

 private:
  bool keep_ = false;
  std::vector<float> kept_;
  std::size_t keptFrom_ = 0;
  std::size_t frames_ = 0;
};

/// A microphone that hears sounds placed on the clock's timeline plus optional noise. Only what
/// plays while a capture is open reaches the capture clip, in step with the clock.
class ScriptedMicrophone : public host::MicrophoneDevice {
 public:
  std::vector<std::string> devices{"Headless Microphone"};
  int minFrequency = 0;
  int maxFrequency = 0;
  bool permissionGranted = true;
  /// Root-mean-square amplitude of white room noise (0: a silent room).
  float noiseRms = 0.0f;
  /// Permissions the app asked about, in order.
  mutable std::vector<std::string> askedPermissions;

  /// Plays mono `signal` of `rate` Hz from clock time `at` (seconds) on.
  void Play(std::vector<float> signal, int rate, double at, float gain = 1.0f);
  /// A sine of `frequency` Hz and peak `amplitude` from `at` for `seconds`.
  void Tone(double frequency, float amplitude, double at, double seconds);
  /// A sound file (mixed down to mono); false (logged) when it does not decode.
  bool PlayFile(const std::filesystem::path& file, double at, float gain = 1.0f);
  /// Removes every placed sound.
  void ClearSounds() { sounds_.clear(); }

  bool IsOpen() const { return open_; }
  int OpenFrequency() const { return frequency_; }
  int Opens() const { return opens_; }

  std::vector<std::string> Devices() const override { return devices; }
  bool Capabilities(const std::string& device, int& minFreq, int& maxFreq) const override;
  bool HasPermission(const std::string& permission) const override;
  bool Open(const std::string& device, int frequency, double now) override;
  void Close() override { open_ = false; }
  void Read(double now, std::vector<float>& out) override;

 private:
  struct Sound {
    std::vector<float> signal;
    int rate;
    double at;
    float gain;
  };
  float Hear(double t);

  std::vector<Sound> sounds_;
  bool open_ = false;
  int frequency_ = 0;
  int opens_ = 0;
  double openTime_ = 0.0;
  std::int64_t delivered_ = 0;
  std::uint64_t noiseState_ = 0x9E3779B97F4A7C15ull;
};

/// Reads a sound file (any format and size DecodeAudio takes with its default limits: one or two
/// channels, 8 to 48 kHz, ten minutes), mixed down to mono. False (logged) when it fails.
bool LoadSoundFile(const std::filesystem::path& file, std::vector<float>& mono, int& rate);

/// Writes interleaved samples as a 16-bit WAV file (values beyond ±1 are clipped). False
/// (logged) when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& file, std::span<const float> interleaved,
                  int channels, int rate);

}  // namespace platform::headless
