/*
 * Scales a sound to a chosen peak and saves it through libsndfile as 16-bit samples, reporting
 * failure by its return value.
 */
#include "Wav.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

bool WriteMonoWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  std::error_code error;
  // The error is not checked here: without the folder, the open below fails and reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out || samples.empty()) {
    std::fprintf(stderr, "can't write %s: %s\n", file.c_str(),
                 out ? "no samples" : sf_strerror(nullptr));
    if (out) sf_close(out);
    return false;
  }
  const auto count = static_cast<sf_count_t>(samples.size());
  // With one channel a frame is one sample, so the two counts compare directly.
  const bool ok = sf_writef_float(out, samples.data(), count) == count;
  sf_close(out);
  return ok;
}

std::vector<float> Normalised(std::vector<float> samples, float level) {
  float peak = 0.0f;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  // Keeps silent or empty input from dividing by zero. With a peak of 0.5 and a level of 0.8,
  // -0.25 becomes -0.4.
  if (peak > 0.0f) {
    for (float& v : samples) v = v / peak * level;
  }
  return samples;
}

}  // namespace assetgen
