#include "host/audio/AudioEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <soundtouch/SoundTouch.h>

namespace host {

// [SECTION] Gain

GainEffect::GainEffect(int channels, float gainDb) : channels_(channels), gainDb_(gainDb) {}

void GainEffect::Process(float* samples, int frames) {
  const float db = gainDb_.load(std::memory_order_relaxed);
  if (db == 0.0f) return;
  const float factor = std::pow(10.0f, db / 20.0f);
  const int n = frames * channels_;
  for (int i = 0; i < n; ++i) samples[i] *= factor;
}

bool GainEffect::SetParameter(std::string_view name, float value) {
  if (name != "gainDb") return false;
  gainDb_.store(value, std::memory_order_relaxed);
  return true;
}

bool GainEffect::GetParameter(std::string_view name, float& value) const {
  if (name != "gainDb") return false;
  value = gainDb_.load(std::memory_order_relaxed);
  return true;
}

// [SECTION] Pitch shift

namespace {

/// How SoundTouch keeps time, measured once on a probe: a tone that starts after a second of
/// silence, fed in blocks. `leadIn`: how many input frames its output runs ahead of its input
/// (the start it swallows); `lag`: the most input frames it held without output yet.
struct Timing {
  int leadIn = 0;
  int lag = 0;
};

Timing Measure(soundtouch::SoundTouch& st, int sampleRate, int channels, int block) {
  const int start = std::max(block, sampleRate / 10);
  const int total = start + std::max(4 * st.getSetting(SETTING_INITIAL_LATENCY), sampleRate / 4);
  std::vector<float> in(static_cast<std::size_t>(block) * channels);
  std::vector<float> out(static_cast<std::size_t>(block) * channels);
  Timing t;
  long fed = 0, produced = 0, heard = -1;
  while (fed < total) {
    for (int f = 0; f < block; ++f) {
      const long at = fed + f - start;
      const float v = at < 0 ? 0.0f
                             : 0.5f * static_cast<float>(std::sin(2.0 * 3.141592653589793 * 330.0 *
                                                                  at / sampleRate));
      for (int c = 0; c < channels; ++c) in[static_cast<std::size_t>(f * channels + c)] = v;
    }
    st.putSamples(in.data(), static_cast<unsigned>(block));
    fed += block;
    while (const unsigned got = st.receiveSamples(out.data(), static_cast<unsigned>(block))) {
      for (unsigned f = 0; f < got && heard < 0; ++f) {
        if (std::abs(out[f * channels]) > 0.25f) heard = produced + f;
      }
      produced += got;
    }
    if (fed > start) t.lag = std::max<int>(t.lag, static_cast<int>(fed - produced));
  }
  // Heard where the tone is at half its strength: the middle of the cross-fade that brings it
  // in. SoundTouch picks each sequence's best fit within its seek window, so sounds keep this
  // time only to within about 15 ms.
  t.leadIn = heard < 0 ? 0 : std::clamp<int>(static_cast<int>(start - heard), 0, t.lag);
  st.clear();
  return t;
}

}  // namespace

PitchShiftEffect::PitchShiftEffect(int sampleRate, int channels, float semitones,
                                   int maxBlockFrames)
    : st_(std::make_unique<soundtouch::SoundTouch>()),
      channels_(channels),
      appliedSemitones_(semitones),
      semitones_(semitones) {
  st_->setSampleRate(static_cast<unsigned>(sampleRate));
  st_->setChannels(static_cast<unsigned>(channels));
  st_->setTempo(1.0);
  st_->setPitchSemiTones(semitones);
  // The probe also brings SoundTouch's buffers to their working size here, on the main thread,
  // before the renderer's thread uses them. Its output lags by at most `lag` frames of the input
  // it was given, of which it swallows `leadIn` at the start: feeding that much silence first
  // and handing out (lag - leadIn) frames of silence before its output keeps every later block
  // whole, with a small margin for the sequences' jitter.
  const Timing timing = Measure(*st_, sampleRate, channels, std::max(1, maxBlockFrames));
  leadIn_ = timing.leadIn;
  delay_ = std::max(0, timing.lag - timing.leadIn) + 256;
  zeros_.assign(static_cast<std::size_t>(leadIn_) * channels, 0.0f);
  Restart();
}

PitchShiftEffect::~PitchShiftEffect() = default;

void PitchShiftEffect::Restart() {
  st_->clear();
  if (leadIn_ > 0) st_->putSamples(zeros_.data(), static_cast<unsigned>(leadIn_));
  silence_ = delay_;
}

void PitchShiftEffect::Process(float* samples, int frames) {
  const float wanted = semitones_.load(std::memory_order_relaxed);
  if (wanted != appliedSemitones_) {
    st_->setPitchSemiTones(wanted);
    appliedSemitones_ = wanted;
  }
  st_->putSamples(samples, static_cast<unsigned>(frames));
  int done = 0;
  if (silence_ > 0) {
    done = std::min(silence_, frames);
    std::fill_n(samples, static_cast<std::size_t>(done) * channels_, 0.0f);
    silence_ -= done;
  }
  if (done == frames) return;
  const unsigned got = st_->receiveSamples(samples + static_cast<std::size_t>(done) * channels_,
                                           static_cast<unsigned>(frames - done));
  // An underrun (not expected within the measured lag): silence for the rest of the block.
  std::fill(samples + (static_cast<std::size_t>(done) + got) * channels_,
            samples + static_cast<std::size_t>(frames) * channels_, 0.0f);
}

void PitchShiftEffect::Reset() {
  Restart();
}

bool PitchShiftEffect::SetParameter(std::string_view name, float value) {
  if (name != "pitchSemitones") return false;
  semitones_.store(value, std::memory_order_relaxed);
  return true;
}

bool PitchShiftEffect::GetParameter(std::string_view name, float& value) const {
  if (name != "pitchSemitones") return false;
  value = semitones_.load(std::memory_order_relaxed);
  return true;
}

}  // namespace host
