#pragma once
// Real audio files made at test time with libsndfile (MP3 through lame): a sine tone; and the
// first channel of a recorded file read back (what the headless speakers wrote).

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestFolder.h"

namespace mochi::test {

/// The bytes of a `seconds` long 440 Hz tone in `format` (SF_FORMAT_WAV | SF_FORMAT_PCM_16,
/// SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, ...). Empty when libsndfile can't write it.
inline std::vector<std::uint8_t> MakeTone(int format, double seconds, int rate = 44100,
                                          int channels = 1) {
  const TestFolder folder("tone");
  const auto file = folder / "tone.bin";
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) return {};
  const auto frames = static_cast<sf_count_t>(seconds * rate);
  std::vector<float> block(static_cast<std::size_t>(4096 * channels));
  for (sf_count_t done = 0; done < frames;) {
    const sf_count_t n = std::min<sf_count_t>(4096, frames - done);
    for (sf_count_t i = 0; i < n; ++i) {
      const float v = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(done + i) /
                                      static_cast<float>(rate));
      for (int c = 0; c < channels; ++c) block[static_cast<std::size_t>(i * channels + c)] = v;
    }
    sf_writef_float(out, block.data(), n);
    done += n;
  }
  sf_close(out);
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return bytes;
}

inline std::vector<std::uint8_t> MakeMp3(double seconds, int channels = 1) {
  return MakeTone(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, seconds, 44100, channels);
}
inline std::vector<std::uint8_t> MakeWav(double seconds, int channels = 1) {
  return MakeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, seconds, 44100, channels);
}
/// A FLAC file of nothing but its stream header (42 bytes), claiming `channels` (1..8) at `rate`
/// (up to 1,048,575 Hz) for `frames` frames: what a header can claim costs a file nothing.
inline std::vector<std::uint8_t> MakeFlacHeader(int channels, std::uint32_t rate,
                                                std::uint64_t frames) {
  std::vector<std::uint8_t> b = {'f',  'L',  'a',  'C',  0x80, 0, 0, 34,  // last block: STREAMINFO
                                 0x10, 0x00, 0x10, 0x00,                  // block sizes 4096
                                 0,    0,    0,    0,    0,    0};        // frame sizes unknown
  // 20 bits of rate, 3 of channels - 1, 5 of bits per sample - 1 (16), 36 of total frames.
  const std::uint64_t packed = (static_cast<std::uint64_t>(rate & 0xFFFFF) << 44) |
                               (static_cast<std::uint64_t>(channels - 1) << 41) |
                               (static_cast<std::uint64_t>(15) << 36) | (frames & 0xFFFFFFFFFull);
  for (int shift = 56; shift >= 0; shift -= 8)
    b.push_back(static_cast<std::uint8_t>(packed >> shift));
  b.insert(b.end(), 16, 0);  // no MD5 signature
  return b;
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

/// The first channel of the sound file `file` as floats, its rate in `rate`; empty when it can't
/// be read.
inline std::vector<float> ReadMono(const std::filesystem::path& file, int& rate) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return {};
  std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, frames.data(), info.frames);
  sf_close(in);
  rate = info.samplerate;
  std::vector<float> mono(static_cast<std::size_t>(info.frames));
  for (std::size_t f = 0; f < mono.size(); ++f) {
    mono[f] = frames[f * static_cast<std::size_t>(info.channels)];
  }
  return mono;
}

}  // namespace mochi::test
