#pragma once
// Real speech for tests and benchmarks: sentences spoken by espeak-ng, the test utterance made
// once per process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/HeadlessAudio.h"
#include "support/AudioAnalysis.h"
#include "support/TestFolder.h"

namespace mochi::test {

struct Speech {
  std::vector<float> samples;  // mono
  int rate = 0;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// `sentence` spoken by espeak-ng at 150 words a minute, as it comes (mono, espeak's rate);
/// empty when espeak-ng cannot speak.
inline Speech Spoken(const std::string& sentence) {
  Speech s;
  const TestFolder folder("speech");
  const auto file = folder / "speech.wav";
  const std::string command =
      "espeak-ng -s 150 -w '" + file.string() + "' '" + sentence + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0 ||
      !platform::headless::LoadSoundFile(file, s.samples, s.rate)) {
    return {};
  }
  return s;
}

/// "Hello Mochi, do you want to play with me?" spoken by espeak-ng and scaled to a peak of 0.3
/// (about -10 dBFS, a child speaking at arm's length from a phone).
inline const Speech& Utterance() {
  static const Speech speech = [] {
    Speech s = Spoken("Hello Mochi, do you want to play with me?");
    if (s.samples.empty()) {
      ADD_FAILURE() << "espeak-ng could not make the test utterance";
      return s;
    }
    const float peak = mochi::test::Peak(s.samples);
    for (float& v : s.samples) v *= 0.3f / peak;
    return s;
  }();
  return speech;
}

/// `mono` at `rate` Hz resampled to `toRate` Hz (linear interpolation; fine for speech tests).
inline std::vector<float> Resampled(const std::vector<float>& mono, int rate, int toRate) {
  if (mono.empty() || rate == toRate) return mono;
  const auto n = static_cast<std::size_t>(static_cast<double>(mono.size()) * toRate / rate);
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double pos = static_cast<double>(i) * rate / toRate;
    const auto j = static_cast<std::size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(j));
    const float a = mono[j], b = mono[std::min(j + 1, mono.size() - 1)];
    out[i] = a + (b - a) * frac;
  }
  return out;
}

}  // namespace mochi::test
