#include "host/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace host {

namespace {

struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = file->position + offset;
  if (whence == SEEK_END) target = size + offset;
  if (target < 0) return -1;
  file->position = std::min(target, size);
  return file->position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - file->position));
  std::memcpy(out, file->bytes.data() + file->position, static_cast<std::size_t>(n));
  file->position += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t Tell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

bool Matches(AudioType type, int format) {
  const int major = format & SF_FORMAT_TYPEMASK;
  switch (type) {
    case AudioType::Unknown:
      return true;
    case AudioType::Wav:
      return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
    case AudioType::Aiff:
      return major == SF_FORMAT_AIFF;
    case AudioType::Flac:
      return major == SF_FORMAT_FLAC;
    case AudioType::OggVorbis:
      return major == SF_FORMAT_OGG;
    case AudioType::Mpeg:
      return major == SF_FORMAT_MPEG;
  }
  return false;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

const char* AudioTypeName(AudioType type) {
  switch (type) {
    case AudioType::Unknown:
      return "audio";
    case AudioType::Wav:
      return "WAV";
    case AudioType::Aiff:
      return "AIFF";
    case AudioType::Flac:
      return "FLAC";
    case AudioType::OggVorbis:
      return "Ogg";
    case AudioType::Mpeg:
      return "MPEG";
  }
  return "audio";
}

std::shared_ptr<AudioClip> DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type,
                                       std::string name, std::string* error,
                                       AudioDecodeLimits limits) {
  if (bytes.empty()) {
    SetError(error, "no audio data");
    return nullptr;
  }
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (!file) {
    SetError(error, std::string("not decodable as audio: ") + sf_strerror(nullptr));
    return nullptr;
  }
  struct Closer {
    SNDFILE* f;
    ~Closer() { sf_close(f); }
  } closer{file};

  if (!Matches(type, info.format)) {
    SetError(error, std::string("not ") + AudioTypeName(type) + " audio");
    return nullptr;
  }
  if (info.channels <= 0 || info.samplerate <= 0) {
    SetError(error, "audio without channels or sample rate");
    return nullptr;
  }
  const auto maxFrames = static_cast<sf_count_t>(limits.maxSeconds * info.samplerate);
  const auto channels = static_cast<std::size_t>(info.channels);
  std::vector<float> samples;
  if (info.frames > 0 && info.frames <= maxFrames) {
    samples.reserve(static_cast<std::size_t>(info.frames) * channels);
  }
  // The frame count is an estimate for some formats (MP3): read until the decoder runs dry.
  constexpr sf_count_t kChunk = 4096;
  std::vector<float> chunk(static_cast<std::size_t>(kChunk) * channels);
  sf_count_t total = 0;
  for (;;) {
    const sf_count_t got = sf_readf_float(file, chunk.data(), kChunk);
    if (got <= 0) break;
    total += got;
    if (total > maxFrames) {
      SetError(error, "audio longer than " + std::to_string(static_cast<int>(limits.maxSeconds)) +
                          " seconds");
      return nullptr;
    }
    samples.insert(samples.end(), chunk.begin(),
                   chunk.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
  }
  if (sf_error(file) != SF_ERR_NO_ERROR && total == 0) {
    SetError(error, std::string("audio decoding failed: ") + sf_strerror(file));
    return nullptr;
  }
  if (total == 0) {
    SetError(error, "audio without samples");
    return nullptr;
  }
  auto clip =
      AudioClip::Create(std::move(name), static_cast<int>(total), info.channels, info.samplerate);
  if (!clip) {
    SetError(error, "audio clip could not be created");
    return nullptr;
  }
  clip->SetData(samples, 0);
  return clip;
}

}  // namespace host
