#pragma once
// Microphone capture into a capture clip, Unity-style: start on a device with a length and a
// frequency, read the current capture position, end. The empty device name means the default
// (the first of the list). One capture runs at a time.
//
// The device's samples reach the clip on the main thread, in the engine's Input phase, so the
// app reads a clip that nobody else writes. A capture clip grows with what has been captured
// (see AudioClip), so a long clip costs only what was recorded.

#include <memory>
#include <string>
#include <vector>

namespace host {

class AudioClip;
class Engine;
class MicrophoneDevice;

class Microphone {
 public:
  Microphone(Engine& engine, MicrophoneDevice* device);

  std::vector<std::string> Devices() const;
  /// Minimum and maximum frequency of a device; 0 and 0 mean it accepts any. Both 0 (logged)
  /// for an unknown device.
  void GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const;
  bool HasUserAuthorization(const std::string& permission) const;

  /// Starts capture into a new mono clip of `lengthSeconds` at `frequency` Hz, named "Microphone".
  /// With `loop` the capture wraps to the clip's start when it is full; without, it ends there.
  /// Null (logged) when there is no such device, no permission or the device refuses.
  std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds,
                                   int frequency);
  /// Ends the capture on `device` (the empty name: whichever runs). The clip keeps its samples.
  void End(const std::string& device);
  bool IsRecording(const std::string& device) const;
  /// Frames written into the capture clip since the start (wrapping with loop); 0 when idle.
  int GetPosition(const std::string& device) const;

  /// Engine side, once per frame: moves the device's new samples into the clip.
  void Pump(double now);

 private:
  bool Matches(const std::string& device) const;

  Engine& engine_;
  MicrophoneDevice* device_;
  std::shared_ptr<AudioClip> clip_;
  std::string active_;
  bool recording_ = false;
  bool loop_ = false;
  int position_ = 0;
  std::vector<float> incoming_;
};

}  // namespace host
