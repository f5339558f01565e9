/*
 * Copies samples from a capture device into a clip, a frame's worth at a time. Start checks
 * device, permission and format, opens the device and sets the capture state; Pump then fills the
 * clip until End is called or a non-looping clip is full. The clip is shared with the caller, so
 * dropping clip_ here leaves the caller's samples in place. recording_ gates the rest: while it is
 * set, device_ and clip_ are non-null.
 */
#include "host/audio/Microphone.h"

#include <algorithm>

#include "host/audio/AudioClip.h"
#include "host/core/Engine.h"
#include "host/os/AudioDevice.h"
#include "host/os/Log.h"

namespace host {

Microphone::Microphone(Engine& engine, MicrophoneDevice* device)
    : engine_(engine), device_(device) {}

std::vector<std::string> Microphone::Devices() const {
  return device_ ? device_->Devices() : std::vector<std::string>{};
}

void Microphone::GetDeviceCaps(const std::string& device, int& minFrequency,
                               int& maxFrequency) const {
  minFrequency = 0;
  maxFrequency = 0;
  const std::vector<std::string> list = Devices();
  const std::string name = device.empty() && !list.empty() ? list.front() : device;
  if (!device_ || !device_->Capabilities(name, minFrequency, maxFrequency)) {
    LogError("Microphone '" + device + "' is unknown: no capabilities");
    // Zeroed again in case the device wrote to them before failing.
    minFrequency = maxFrequency = 0;
  }
}

bool Microphone::HasUserAuthorization(const std::string& permission) const {
  return device_ && device_->HasPermission(permission);
}

bool Microphone::Matches(const std::string& device) const {
  return recording_ && (device.empty() || device == active_);
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop,
                                             int lengthSeconds, int frequency) {
  const std::vector<std::string> list = Devices();
  const std::string name = device.empty() && !list.empty() ? list.front() : device;
  // Without a device the list is empty and the search fails, so device_ can be used unchecked from
  // here on.
  if (std::find(list.begin(), list.end(), name) == list.end()) {
    LogError("Microphone '" + device + "' not found: capture not started");
    return nullptr;
  }
  if (!device_->HasPermission("android.permission.RECORD_AUDIO")) {
    LogError("Microphone permission not granted: capture not started");
    return nullptr;
  }
  if (lengthSeconds <= 0 || frequency <= 0) {
    LogError("Microphone capture needs a positive length and frequency");
    return nullptr;
  }
  // The running capture ends before the new one is opened, so it is gone even if the device then
  // refuses.
  if (recording_) End(active_);
  auto clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
  if (!clip || !device_->Open(name, frequency, engine_.Clock().UnscaledTimeDouble())) {
    LogError("Microphone '" + name + "' refused to capture at " + std::to_string(frequency) +
             " Hz");
    return nullptr;
  }
  clip_ = clip;
  active_ = name;
  recording_ = true;
  loop_ = loop;
  position_ = 0;
  return clip;
}

void Microphone::End(const std::string& device) {
  if (!Matches(device)) return;
  device_->Close();
  recording_ = false;
  position_ = 0;
  clip_.reset();
  // The parameter may refer to active_ itself, as when Start passes it, so it must not be read
  // after this.
  active_.clear();
  incoming_.clear();
}

bool Microphone::IsRecording(const std::string& device) const {
  return Matches(device);
}

int Microphone::GetPosition(const std::string& device) const {
  return Matches(device) ? position_ : 0;
}

void Microphone::Pump(double now) {
  if (!recording_) return;
  incoming_.clear();
  device_->Read(now, incoming_);
  std::span<const float> rest(incoming_);
  const int length = clip_->Samples();
  while (!rest.empty()) {
    // With a looping clip of 48000 frames at position 47900, 300 new samples go in as 100 at the
    // end and 200 from the start, leaving position_ at 200.
    const std::size_t room = static_cast<std::size_t>(length - position_);
    const std::size_t n = std::min(room, rest.size());
    clip_->SetData(rest.first(n), position_);
    position_ += static_cast<int>(n);
    rest = rest.subspan(n);
    if (position_ >= length) {
      if (!loop_) {
        // A full clip without looping ends the capture; the clip keeps what it holds.
        device_->Close();
        recording_ = false;
        clip_.reset();
        return;
      }
      position_ = 0;
    }
  }
}

}  // namespace host
