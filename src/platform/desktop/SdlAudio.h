#pragma once
// The desktop's sound devices on SDL: the speakers, pulled by SDL's callback thread, and the
// microphones, whose callback thread hands samples to the main thread through a lock-free ring.
//
// Both need SDL's audio subsystem started (DesktopPlatform does it). Without it, or without a
// device, they log one line and the app runs on silently: the output then lets the engine render
// in step with its clock and drops the sound, and the microphone list is empty (permission
// denied).
//
// Threads. SDL calls Callback on its own thread with the device's lock held. Everything else runs
// on the main thread, and every change of what the callback may touch (the renderer, the ring's
// consumer side) is made while the device is paused or closed: SDL_PauseAudioDevice takes the
// same lock, so once it returns no callback is running and none starts until the device is
// resumed.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "host/os/AudioDevice.h"
#include "host/thread/internal/SpscQueue.h"

namespace platform::desktop {

class SdlAudioOutput : public host::AudioOutputDevice {
 public:
  /// Rate asked of the device; a device that wants another rate keeps its own.
  static constexpr int kPreferredRate = 48000;
  /// Frames per callback: about 11 ms at 48000 Hz.
  static constexpr int kBufferFrames = 512;

  /// Opens the default output device, paused, so that its rate is known before the engine's
  /// renderer is made. Logs and stays silent when there is none.
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override { return rate_; }
  int Channels() const override { return 2; }
  /// True while a device pulls; false when none exists or it was lost.
  bool PullsOnOwnThread() const override { return device_ != 0; }
  void Open(host::AudioRenderer& renderer) override;
  void Close() override;
  /// No device pulls: the engine's sound of this frame is dropped.
  void Write(std::span<const float>) override {}

  // Main thread, from the platform's events.
  /// A device went away; when it is ours the app runs on silently (logged).
  void DeviceRemoved(std::uint32_t deviceId);
  /// A device appeared; a lost output is opened again on the new default device.
  void DeviceAdded();
  /// Stops and resumes pulling while the app is in the background.
  void SetPaused(bool paused);

  bool HasDevice() const { return device_ != 0; }
  int BufferFrames() const { return bufferFrames_; }
  /// Frames the device pulled so far.
  std::uint64_t PulledFrames() const { return pulled_.load(std::memory_order_acquire); }

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  bool OpenDevice(bool keepRate);
  void Resume();

  std::uint32_t device_ = 0;
  host::AudioRenderer* renderer_ = nullptr;  // read by the callback; changed only while paused
  int rate_ = kPreferredRate;                // the renderer's rate, fixed once the renderer exists
  int bufferFrames_ = kBufferFrames;
  bool paused_ = false;
  std::atomic<std::uint64_t> pulled_{0};
};

class SdlMicrophone : public host::MicrophoneDevice {
 public:
  /// Samples the ring holds: about 6 s at 44100 Hz, so a main thread that stalls for a while
  /// loses nothing.
  static constexpr std::size_t kRingSamples = 1u << 18;
  /// A device left paused this long after its capture ended is closed.
  static constexpr double kIdleReleaseSeconds = 15.0;

  /// `ringSamples`: how much the ring between the device thread and the main thread holds.
  explicit SdlMicrophone(std::size_t ringSamples = kRingSamples);
  ~SdlMicrophone() override;
  SdlMicrophone(const SdlMicrophone&) = delete;
  SdlMicrophone& operator=(const SdlMicrophone&) = delete;

  /// SDL's capture devices, in SDL's order (the first is the default).
  std::vector<std::string> Devices() const override;
  /// 0 and 0 for any listed device: SDL converts to whatever rate is asked.
  bool Capabilities(const std::string& device, int& minFrequency, int& maxFrequency) const override;
  /// Granted when a capture device can be opened (it then stays open, paused, for the capture
  /// that normally follows); denied otherwise.
  bool HasPermission(const std::string& permission) const override;
  bool Open(const std::string& device, int frequency, double now) override;
  /// Pauses the device rather than closing it, so the next capture starts at once and a file
  /// fed through SDL's disk driver goes on where it was. Tick closes it once it has idled.
  void Close() override;
  void Read(double now, std::vector<float>& out) override;

  // Main thread, from the platform.
  /// Once a frame: closes a device that has idled for kIdleReleaseSeconds.
  void Tick();
  /// Closes a device that is not capturing (the app went to the background).
  void Release();
  /// The app went to the background (true) or came back (false). In the background an idle
  /// device is let go and a running capture pauses; on return what the device still handed over
  /// while the app was away is dropped, quietly, and the capture goes on from the present.
  void SetPaused(bool paused);
  /// A device went away; when it is ours, its capture ends (logged).
  void DeviceRemoved(std::uint32_t deviceId);

  bool IsHeld() const { return device_ != 0; }
  bool IsCapturing() const { return capturing_; }
  /// Samples lost because the ring was full, since the last Open.
  std::uint64_t Dropped() const { return dropped_.load(std::memory_order_acquire); }

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  /// Opens `device` paused at `frequency`, reusing the held device when it matches.
  bool Hold(const std::string& device, int frequency) const;
  void CloseDevice() const;
  void Drain();

  // The permission check opens the device, hence mutable.
  mutable std::uint32_t device_ = 0;
  mutable std::string heldName_;
  mutable int heldRate_ = 0;
  mutable std::chrono::steady_clock::time_point idleSince_;
  mutable bool warnedUnavailable_ = false;
  bool capturing_ = false;
  bool warnedDropped_ = false;
  host::SpscQueue<float> ring_;
  std::atomic<std::uint64_t> dropped_{0};
};

}  // namespace platform::desktop
