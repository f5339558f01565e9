#include "PuzzleSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Wav.h"

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

float Midi(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

/// A soft bell-like tone: sine with a little octave, quick attack, exponential decay; the pitch
/// may glide from `from` to `to` (MIDI notes) over the tone.
void Tone(std::vector<float>& out, float startSeconds, float seconds, float from, float to,
          float gain, float decay) {
  const auto start = static_cast<std::size_t>(startSeconds * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  if (out.size() < start + length) out.resize(start + length, 0.0f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = Midi(from + (to - from) * t / seconds);
    phase += 2.0f * kPi * f / kRate;
    const float attack = std::min(1.0f, t / 0.006f);
    const float release = std::min(1.0f, (seconds - t) / 0.02f);
    const float envelope = attack * release * std::exp(-decay * t);
    out[start + i] += gain * envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase));
  }
}

bool WriteWav(const std::filesystem::path& file, std::vector<float> samples) {
  return assetgen::WriteMonoWav(file, assetgen::Normalised(std::move(samples), 0.8f), kRate);
}

}  // namespace

bool WritePuzzleSounds(const std::filesystem::path& folder) {
  bool ok = true;
  // Pick: a tiny rising blip.
  std::vector<float> pick;
  Tone(pick, 0.0f, 0.09f, 79.0f, 86.0f, 0.6f, 18.0f);
  ok = WriteWav(folder / "puzzle_pick.wav", pick) && ok;
  // Correct: two bright notes going up, a fifth apart.
  std::vector<float> correct;
  Tone(correct, 0.0f, 0.16f, 76.0f, 76.0f, 0.6f, 9.0f);
  Tone(correct, 0.1f, 0.32f, 83.0f, 83.0f, 0.6f, 7.0f);
  ok = WriteWav(folder / "puzzle_correct.wav", correct) && ok;
  // Incorrect: a soft, friendly falling "boop", low and short.
  std::vector<float> incorrect;
  Tone(incorrect, 0.0f, 0.28f, 62.0f, 55.0f, 0.7f, 6.0f);
  ok = WriteWav(folder / "puzzle_incorrect.wav", incorrect) && ok;
  // Finish: a rising major arpeggio and a held chord.
  std::vector<float> finish;
  const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f};
  for (int i = 0; i < 4; ++i)
    Tone(finish, 0.11f * static_cast<float>(i), 0.3f, notes[i], notes[i], 0.5f, 5.0f);
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) Tone(finish, 0.46f, 0.9f, n, n, 0.3f, 3.0f);
  ok = WriteWav(folder / "puzzle_finish.wav", finish) && ok;
  return ok;
}
