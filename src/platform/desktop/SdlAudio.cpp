#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/audio/internal/AudioRenderer.h"
#include "host/os/Log.h"

namespace platform::desktop {

namespace {

bool AudioStarted() {
  return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

/// " at 1.234 s": when a device started, on one clock for the speakers and the microphone, so
/// that what a recording of each holds can be lined up (the first use starts the clock).
std::string SoundClockText() {
  static const auto start = std::chrono::steady_clock::now();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char text[32];
  std::snprintf(text, sizeof text, " at %.3f s", seconds);
  return text;
}

}  // namespace

// [SECTION] Output

SdlAudioOutput::SdlAudioOutput() {
  if (!AudioStarted()) {
    host::LogError("Sound is off: SDL's audio did not start");
    return;
  }
  if (OpenDevice(false)) {
    host::Log("Audio output: " + std::string(SDL_GetCurrentAudioDriver()) + ", " +
              std::to_string(rate_) + " Hz, 2 channels, " + std::to_string(bufferFrames_) +
              "-frame buffer, opened" + SoundClockText());
  }
}

SdlAudioOutput::~SdlAudioOutput() {
  Close();
}

bool SdlAudioOutput::OpenDevice(bool keepRate) {
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(kBufferFrames);
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec got{};
  // The renderer's rate cannot change once it exists: a device opened again converts to it.
  const int changes = keepRate ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE;
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, changes);
  if (id == 0) {
    host::LogError(std::string("No sound output: ") + SDL_GetError() +
                   "; the app runs on silently");
    return false;
  }
  device_ = id;
  rate_ = got.freq;
  bufferFrames_ = got.samples;
  return true;
}

void SdlAudioOutput::Open(host::AudioRenderer& renderer) {
  renderer_ = &renderer;  // the device is paused: no callback reads it yet
  Resume();
}

void SdlAudioOutput::Resume() {
  if (device_ && renderer_ && !paused_) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Close() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  renderer_ = nullptr;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  if (out->renderer_) {
    out->renderer_->Render(std::span<float>(samples, count));
  } else {
    std::fill_n(samples, count, 0.0f);
  }
  out->pulled_.fetch_add(count / 2, std::memory_order_acq_rel);
}

void SdlAudioOutput::DeviceRemoved(std::uint32_t deviceId) {
  if (device_ == 0 || deviceId != device_) return;
  // Closing waits for the callback thread to end; from here the engine renders on the main
  // thread (PullsOnOwnThread is false) and the sound is dropped.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  host::LogError("Sound output lost; the app runs on silently");
}

void SdlAudioOutput::DeviceAdded() {
  if (device_ != 0 || !renderer_ || !AudioStarted()) return;
  if (OpenDevice(true)) {
    host::Log("Sound output back on a new device at " + std::to_string(rate_) + " Hz");
    Resume();
  }
}

void SdlAudioOutput::SetPaused(bool paused) {
  paused_ = paused;
  if (!device_) return;
  if (paused) {
    SDL_PauseAudioDevice(device_, 1);
  } else {
    Resume();
  }
}

// [SECTION] Microphone

SdlMicrophone::SdlMicrophone(std::size_t ringSamples) : ring_(ringSamples) {}

SdlMicrophone::~SdlMicrophone() {
  CloseDevice();
}

std::vector<std::string> SdlMicrophone::Devices() const {
  std::vector<std::string> names;
  if (!AudioStarted()) return names;
  const int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  }
  return names;
}

bool SdlMicrophone::Capabilities(const std::string& device, int& minFrequency,
                                 int& maxFrequency) const {
  const std::vector<std::string> list = Devices();
  if (std::find(list.begin(), list.end(), device) == list.end()) return false;
  minFrequency = 0;
  maxFrequency = 0;
  return true;
}

bool SdlMicrophone::HasPermission(const std::string& /*permission*/) const {
  // The desktop has no permission of its own: the microphone is granted when it can be opened.
  if (device_ != 0) return true;
  const std::vector<std::string> list = Devices();
  const bool granted = !list.empty() && Hold(list.front(), heldRate_ > 0 ? heldRate_ : 44100);
  if (!granted && !warnedUnavailable_) {
    warnedUnavailable_ = true;
    host::LogError(list.empty() ? "No microphone: the app does not listen"
                                : "The microphone cannot be opened: the app does not listen");
  }
  if (granted) warnedUnavailable_ = false;
  return granted;
}

bool SdlMicrophone::Hold(const std::string& device, int frequency) const {
  if (device_ != 0 && heldName_ == device && heldRate_ == frequency) return true;
  CloseDevice();
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlMicrophone::Callback;
  want.userdata = const_cast<SdlMicrophone*>(this);
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts the device's own format and rate to mono floats at
  // `frequency`, which is what the capture clip holds.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(device.c_str(), 1, &want, &got, 0);
  if (id == 0) {
    host::LogError("Microphone '" + device + "' cannot be opened: " + SDL_GetError());
    return false;
  }
  device_ = id;
  heldName_ = device;
  heldRate_ = frequency;
  idleSince_ = std::chrono::steady_clock::now();
  return true;
}

void SdlMicrophone::CloseDevice() const {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  heldName_.clear();
}

void SdlMicrophone::Drain() {
  float discard = 0.0f;
  while (ring_.Pop(discard)) {
  }
}

bool SdlMicrophone::Open(const std::string& device, int frequency, double /*now*/) {
  if (capturing_) Close();
  if (!Hold(device, frequency)) return false;
  // Paused: nothing is pushed, so what is left from an earlier capture can go.
  Drain();
  dropped_.store(0, std::memory_order_release);
  warnedDropped_ = false;
  capturing_ = true;
  SDL_PauseAudioDevice(device_, 0);
  host::Log("Microphone: capturing from " +
            (heldName_.empty() ? std::string("the default device") : "'" + heldName_ + "'") + ", " +
            std::to_string(heldRate_) + " Hz, started" + SoundClockText());
  return true;
}

void SdlMicrophone::Close() {
  if (!capturing_) return;
  capturing_ = false;
  if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
  Drain();
  idleSince_ = std::chrono::steady_clock::now();
}

void SdlMicrophone::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* mic = static_cast<SdlMicrophone*>(self);
  const auto* samples = reinterpret_cast<const float*>(stream);
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  std::uint64_t lost = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!mic->ring_.Push(samples[i])) ++lost;
  }
  if (lost) mic->dropped_.fetch_add(lost, std::memory_order_acq_rel);
}

void SdlMicrophone::Read(double /*now*/, std::vector<float>& out) {
  if (!capturing_) return;
  float v = 0.0f;
  while (ring_.Pop(v)) out.push_back(v);
  if (!warnedDropped_ && Dropped() > 0) {
    warnedDropped_ = true;
    host::LogError("Microphone samples were lost: the app did not read them in time");
  }
}

void SdlMicrophone::Tick() {
  if (device_ == 0 || capturing_) return;
  const double idle =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - idleSince_).count();
  if (idle >= kIdleReleaseSeconds) CloseDevice();
}

void SdlMicrophone::Release() {
  if (!capturing_) CloseDevice();
}

void SdlMicrophone::SetPaused(bool paused) {
  if (!capturing_ || device_ == 0) {
    if (paused) Release();
    return;
  }
  SDL_PauseAudioDevice(device_, 1);
  if (paused) return;
  // With the device paused no callback runs: what is left in the ring and the count of samples
  // lost while nobody read them both belong to the time away, and go.
  Drain();
  dropped_.store(0, std::memory_order_release);
  warnedDropped_ = false;
  SDL_PauseAudioDevice(device_, 0);
}

void SdlMicrophone::DeviceRemoved(std::uint32_t deviceId) {
  if (device_ == 0 || deviceId != device_) return;
  const bool wasCapturing = capturing_;
  capturing_ = false;
  CloseDevice();
  Drain();
  if (wasCapturing) host::LogError("Microphone lost: capture ended");
}

}  // namespace platform::desktop
