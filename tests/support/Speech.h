#pragma once
// Real speech for tests: a sentence spoken by espeak-ng, made once per process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/HeadlessAudio.h"
#include "support/AudioAnalysis.h"

namespace mochi::test {

struct Speech {
  std::vector<float> samples;  // mono
  int rate = 0;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// "Hello Mochi, do you want to play with me?" spoken by espeak-ng and scaled to a peak of 0.3
/// (about -10 dBFS, a child speaking at arm's length from a phone).
inline const Speech& Utterance() {
  static const Speech speech = [] {
    Speech s;
    const auto file = std::filesystem::temp_directory_path() /
                      ("mochi-utterance-" + std::to_string(::getpid()) + ".wav");
    const std::string command = "espeak-ng -s 150 -w '" + file.string() +
                                "' 'Hello Mochi, do you want to play with me?' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 ||
        !platform::headless::LoadSoundFile(file, s.samples, s.rate)) {
      ADD_FAILURE() << "espeak-ng could not make the test utterance";
      return s;
    }
    std::filesystem::remove(file);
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
