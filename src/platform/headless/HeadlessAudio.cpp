/*
 * Records rendered sound and plays scripted sound against a simulated clock, and moves sound
 * between files and float samples. The output counts frames as they are written and holds samples
 * only while keeping is on, so a stretch can later be cut out by clock time. The microphone stores
 * sounds placed at clock times; while it is open, a read computes the samples that have fallen due
 * since the last one, mixing sounds and noise. The file loader yields the mono signal and rate
 * that placing a sound needs.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <sndfile.h>

#include "host/audio/AudioDecoder.h"
#include "host/io/Files.h"
#include "host/os/Log.h"

namespace platform::headless {

// [SECTION] Output

void HeadlessAudioOutput::Keep(bool keep) {
  // Asking again for the current state changes nothing, so a second Keep(true) does not lose the
  // sound kept so far.
  if (keep == keep_) return;
  keep_ = keep;
  // Swapping with an empty vector gives the memory back, which clear() need not do. keptFrom_ then
  // takes the current count, so that kept_ starts at timeline frame keptFrom_.
  std::vector<float>().swap(kept_);
  keptFrom_ = frames_;
}

void HeadlessAudioOutput::Write(std::span<const float> interleaved) {
  frames_ += interleaved.size() / static_cast<std::size_t>(channels);
  if (keep_) kept_.insert(kept_.end(), interleaved.begin(), interleaved.end());
}

std::vector<float> HeadlessAudioOutput::Mono(double fromSeconds, double toSeconds) const {
  const auto first = static_cast<std::int64_t>(keptFrom_);
  const auto last =
      first + static_cast<std::int64_t>(kept_.size() / static_cast<std::size_t>(channels));
  // At 44100 Hz with frames 44100 to 88200 kept, Mono(0.5, 1.5) asks for 22050 to 66150 and gets
  // 44100 to 66150. Using the start as the lower bound of the end makes a reversed interval empty.
  const auto from = std::clamp<std::int64_t>(std::llround(fromSeconds * sampleRate), first, last);
  const auto to = std::clamp<std::int64_t>(std::llround(toSeconds * sampleRate), from, last);
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(to - from));
  for (std::int64_t f = from; f < to; ++f) {
    out.push_back(kept_[static_cast<std::size_t>((f - first) * channels)]);
  }
  return out;
}

// [SECTION] Microphone

void ScriptedMicrophone::Play(std::vector<float> signal, int rate, double at, float gain) {
  // Hear subtracts one from the unsigned signal size, which would wrap round for an empty signal.
  if (rate <= 0 || signal.empty()) return;
  sounds_.push_back({std::move(signal), rate, at, gain});
}

void ScriptedMicrophone::Tone(double frequency, float amplitude, double at, double seconds) {
  constexpr int kRate = 48000;
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency *
                                                   static_cast<double>(i) / kRate));
  }
  Play(std::move(s), kRate, at);
}

bool ScriptedMicrophone::PlayFile(const std::filesystem::path& file, double at, float gain) {
  std::vector<float> mono;
  int rate = 0;
  if (!LoadSoundFile(file, mono, rate)) return false;
  Play(std::move(mono), rate, at, gain);
  return true;
}

bool ScriptedMicrophone::Capabilities(const std::string& device, int& minFreq, int& maxFreq) const {
  if (std::find(devices.begin(), devices.end(), device) == devices.end()) return false;
  minFreq = minFrequency;
  maxFreq = maxFrequency;
  return true;
}

bool ScriptedMicrophone::HasPermission(const std::string& permission) const {
  askedPermissions.push_back(permission);
  return permissionGranted;
}

bool ScriptedMicrophone::Open(const std::string& device, int frequency, double now) {
  if (std::find(devices.begin(), devices.end(), device) == devices.end()) return false;
  if (minFrequency > 0 && frequency < minFrequency) return false;
  if (maxFrequency > 0 && frequency > maxFrequency) return false;
  // Read counts its samples from openTime_, so delivered_ must go back to zero with it. A refused
  // Open returns before this and leaves a running capture as it was.
  open_ = true;
  frequency_ = frequency;
  openTime_ = now;
  delivered_ = 0;
  ++opens_;
  return true;
}

float ScriptedMicrophone::Hear(double t) {
  float value = 0.0f;
  for (const Sound& s : sounds_) {
    const double pos = (t - s.at) * s.rate;
    // Interpolation reads sample i + 1, so the last sample only serves as an end point and a
    // one-sample signal is never heard.
    if (pos < 0.0 || pos >= static_cast<double>(s.signal.size() - 1)) continue;
    const auto i = static_cast<std::size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    value += (s.signal[i] + (s.signal[i + 1] - s.signal[i]) * frac) * s.gain;
  }
  if (noiseRms > 0.0f) {
    // Uniform noise of the wanted RMS (xorshift; the same sequence every run).
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 7;
    noiseState_ ^= noiseState_ << 17;
    const float u = static_cast<float>(noiseState_ >> 40) / static_cast<float>(1 << 24);
    // Uniform values between -1 and 1 have an RMS of 1/√3, hence the factor: a noiseRms of 0.1
    // spans about ±0.173.
    value += (u * 2.0f - 1.0f) * noiseRms * std::sqrt(3.0f);
  }
  return std::clamp(value, -1.0f, 1.0f);
}

void ScriptedMicrophone::Read(double now, std::vector<float>& out) {
  if (!open_) return;
  // The total due is worked out from the opening time, so fractions do not pile up: at 16000 Hz
  // and 60 frames per second, the first three reads give 266, 267 and 267 samples. The small
  // addition keeps a product just under a whole number from losing a sample.
  const auto target = static_cast<std::int64_t>(std::floor((now - openTime_) * frequency_ + 1e-6));
  for (; delivered_ < target; ++delivered_) {
    out.push_back(Hear(openTime_ + static_cast<double>(delivered_) / frequency_));
  }
}

// [SECTION] Files

bool LoadSoundFile(const std::filesystem::path& file, std::vector<float>& mono, int& rate) {
  // The bytes a file may hold: a sound for the microphone or the speakers' recording.
  constexpr std::uintmax_t kMostBytes = 256u << 20;
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
  if (!regular || ec || size > kMostBytes) {
    host::LogError("Sound file '" + file.string() + "' not read: " +
                   (!regular ? "not a regular file"
                    : ec     ? ec.message()
                             : "larger than 256 MiB"));
    return false;
  }
  std::string error;
  auto bytes = host::Files::ReadBytes(file, &error);
  host::AudioStreamInfo info;
  std::vector<float> out;
  // Mixed down as it is decoded: memory follows what the file really holds, not its header.
  const auto mixDown = [&out, &info](std::span<const float> chunk) {
    const auto channels = static_cast<std::size_t>(info.channels);
    for (std::size_t i = 0; i + channels <= chunk.size(); i += channels) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) sum += chunk[i + c];
      out.push_back(sum / static_cast<float>(channels));
    }
  };
  if (!bytes ||
      !host::DecodeAudioChunks(*bytes, host::AudioType::Unknown, {}, mixDown, &info, &error)) {
    host::LogError("Sound file '" + file.string() + "' not read: " + error);
    return false;
  }
  // Set only after success, so a failed load leaves the caller's signal and rate untouched.
  mono = std::move(out);
  rate = info.frequency;
  return true;
}

}  // namespace platform::headless

namespace platform::headless {

bool WriteWavFile(const std::filesystem::path& file, std::span<const float> interleaved,
                  int channels, int rate) {
  if (channels < 1 || rate < 1) {
    host::LogError("WAV file '" + file.string() + "' not written: no channels or no rate");
    return false;
  }
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!f) {
    host::LogError("WAV file '" + file.string() + "' not written: " + sf_strerror(nullptr));
    return false;
  }
  // libsndfile scales floats to 16 bits; clipping keeps loud peaks from wrapping round.
  sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames =
      static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels));
  const sf_count_t written = sf_writef_float(f, interleaved.data(), frames);
  // Closing comes before the check so that the handle is freed after a short write too; its result
  // counts because closing can still write to the file.
  const int closed = sf_close(f);
  if (written != frames || closed != 0) {
    host::LogError("WAV file '" + file.string() + "' not written completely");
    return false;
  }
  return true;
}

}  // namespace platform::headless
