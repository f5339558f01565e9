#pragma once
// The platform's audio devices as the engine sees them: one output and the microphones.
// Each platform supplies both (headless: a buffer tests read and a scripted microphone).

#include <span>
#include <string>
#include <vector>

namespace host {

class AudioRenderer;

class AudioOutputDevice {
 public:
  virtual ~AudioOutputDevice() = default;
  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
  /// True when the device's own thread pulls sound by calling AudioRenderer::Render (desktop,
  /// phones); false when the engine renders in step with its clock and hands each block to Write
  /// on the main thread (headless).
  virtual bool PullsOnOwnThread() const = 0;
  /// Called once with the renderer the device pulls from (pulling devices start here).
  virtual void Open(AudioRenderer& /*renderer*/) {}
  /// Stops pulling; after it returns the device no longer calls the renderer.
  virtual void Close() {}
  /// Main thread, for devices that do not pull: one rendered block, interleaved.
  virtual void Write(std::span<const float> /*interleaved*/) {}
};

class MicrophoneDevice {
 public:
  virtual ~MicrophoneDevice() = default;
  virtual std::vector<std::string> Devices() const = 0;
  /// Frequencies the device records at; 0 and 0 when it accepts any. False for an unknown device.
  virtual bool Capabilities(const std::string& device, int& minFrequency,
                            int& maxFrequency) const = 0;
  /// Whether the operating system grants `permission` (for example
  /// "android.permission.RECORD_AUDIO"). The app never asks for it.
  virtual bool HasPermission(const std::string& permission) const = 0;
  /// Starts capturing mono sound at `frequency` Hz; false when the device cannot.
  virtual bool Open(const std::string& device, int frequency, double now) = 0;
  virtual void Close() = 0;
  /// Main thread, once per frame while open: appends to `out` what was captured since the last
  /// call. Headless: the samples of the clock's advance up to `now`; a device with its own thread
  /// hands over what its callback queued in a lock-free ring.
  virtual void Read(double now, std::vector<float>& out) = 0;
};

}  // namespace host
