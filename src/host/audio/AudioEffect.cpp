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
  // Hold back one output sequence plus one block, so that every later block can be served whole
  // although SoundTouch delivers its output in sequences.
  const int sequence = std::max(1, st_->getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE));
  primeFrames_ = sequence + maxBlockFrames;
  // Run a few seconds of silence through once here, on the main thread, so that SoundTouch's
  // buffers have reached their working size before the renderer's thread uses them.
  std::vector<float> silence(static_cast<std::size_t>(maxBlockFrames) * channels, 0.0f);
  for (int i = 0; i < std::max(8, 4 * sampleRate / std::max(1, maxBlockFrames)); ++i) {
    st_->putSamples(silence.data(), static_cast<unsigned>(maxBlockFrames));
    while (st_->numSamples() > static_cast<unsigned>(primeFrames_)) {
      st_->receiveSamples(silence.data(), static_cast<unsigned>(maxBlockFrames));
    }
  }
  st_->clear();
}

PitchShiftEffect::~PitchShiftEffect() = default;

void PitchShiftEffect::Process(float* samples, int frames) {
  const float wanted = semitones_.load(std::memory_order_relaxed);
  if (wanted != appliedSemitones_) {
    st_->setPitchSemiTones(wanted);
    appliedSemitones_ = wanted;
  }
  st_->putSamples(samples, static_cast<unsigned>(frames));
  if (!primed_ && st_->numSamples() < static_cast<unsigned>(primeFrames_)) {
    std::fill_n(samples, static_cast<std::size_t>(frames) * channels_, 0.0f);
    return;
  }
  primed_ = true;
  const unsigned got = st_->receiveSamples(samples, static_cast<unsigned>(frames));
  if (got < static_cast<unsigned>(frames)) {
    // Underrun (should not happen once primed): fill with silence and prime again.
    std::fill(samples + static_cast<std::size_t>(got) * channels_,
              samples + static_cast<std::size_t>(frames) * channels_, 0.0f);
    primed_ = false;
  }
}

void PitchShiftEffect::Reset() {
  st_->clear();
  primed_ = false;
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
