/*
 * Turns encoded audio held in memory into float samples through libsndfile. DecodeAudioChunks
 * looks at the leading bytes first, then opens the data through callbacks over a memory cursor,
 * checks the header against the caller's limits and passes the samples on in chunks. DecodeAudio
 * builds on it, collecting the chunks and copying them into an AudioClip once the total is known.
 * Failures come back as false or null, with a reason in the optional error string.
 */
#include "host/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <vector>
#include "host/core/EnumNames.h"

namespace host {

namespace {

// The cursor behind the libsndfile callbacks. It borrows the bytes, so they and this struct must
// outlive the open handle.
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
  // SEEK_SET needs no case, as the target starts out as the plain offset. With 1000 bytes,
  // SEEK_END and -128 lead to 872; a target before the start fails and leaves the position alone,
  // and one past the end stops at the end.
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
  // A read near the end is shortened to what is left, and a read at the end returns 0. The lower
  // bound keeps a negative count from becoming a huge size in memcpy.
  const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - file->position));
  std::memcpy(out, file->bytes.data() + file->position, static_cast<std::size_t>(n));
  file->position += n;
  return n;
}

// Fills the write slot of the callback table; the data is opened for reading only.
sf_count_t Write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t Tell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

bool Matches(AudioType type, int format) {
  // The mask drops the sample encoding and keeps the container, so 16-bit and float WAV compare
  // alike.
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
    case AudioType::Mpeg:
      return major == SF_FORMAT_MPEG;
  }
  return false;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

/// The container the bytes hold, told from its signature after any ID3v2 tags (an MP3 may carry
/// several, and a tag before another container is skipped by libsndfile too).
enum class Container { Riff, Aiff, Flac, Mpeg, Ogg, Other, Nothing };

Container ContainerOf(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  // "ID3", version (2 bytes), flags, size in four 7-bit bytes; a footer adds 10 more bytes.
  while (bytes.size() - at >= 10 && bytes[at] == 'I' && bytes[at + 1] == 'D' &&
         bytes[at + 2] == '3') {
    std::size_t size = 0;
    // Each byte carries seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so the whole tag takes 267
    // bytes, or 277 with a footer.
    for (int i = 6; i < 10; ++i) size = (size << 7) | (bytes[at + i] & 0x7F);
    const bool footer = (bytes[at + 5] & 0x10) != 0;
    const std::size_t tag = 10 + size + (footer ? 10 : 0);
    // Stopping when the tag reaches or passes the end keeps `at` below the size, so the unsigned
    // subtraction in the loop condition cannot wrap.
    if (tag >= bytes.size() - at) return Container::Nothing;
    at += tag;
  }
  const std::span<const std::uint8_t> rest = bytes.subspan(at);
  auto starts = [&](const char(&magic)[5]) {
    return rest.size() >= 4 && std::memcmp(rest.data(), magic, 4) == 0;
  };
  if (starts("OggS")) return Container::Ogg;
  if (starts("RIFF") || starts("RIFX") || starts("RF64")) return Container::Riff;
  if (starts("FORM")) return Container::Aiff;
  if (starts("fLaC")) return Container::Flac;
  // An MPEG audio frame starts with eleven set bits: 0xFF, then a byte whose top three bits are
  // set, such as 0xFB.
  if (rest.size() >= 2 && rest[0] == 0xFF && (rest[1] & 0xE0) == 0xE0) return Container::Mpeg;
  return rest.empty() ? Container::Nothing : Container::Other;
}

/// Whether bytes of `container` can be of `type`, before libsndfile opens them.
bool MayBe(AudioType type, Container container) {
  switch (type) {
    case AudioType::Unknown:
      return true;
    case AudioType::Wav:
      return container == Container::Riff;
    case AudioType::Aiff:
      return container == Container::Aiff;
    case AudioType::Flac:
      return container == Container::Flac;
    case AudioType::Mpeg:
      return container == Container::Mpeg;
  }
  return false;
}

}  // namespace

// These names complete messages such as "not WAV audio". Unknown never appears in one, because
// MayBe and Matches both accept it.
constexpr host::EnumName<AudioType> kAudioTypeNames[] = {
    {AudioType::Unknown, "audio"}, {AudioType::Wav, "WAV"},   {AudioType::Aiff, "AIFF"},
    {AudioType::Flac, "FLAC"},     {AudioType::Mpeg, "MPEG"},
};

const char* AudioTypeName(AudioType type) {
  return host::NameOf(kAudioTypeNames, type, "audio").data();
}

AudioType AudioTypeOfFileName(std::string_view name) {
  // Only the text after the last dot counts, in any letter case: "a.wav.MP3" is Mpeg, while a name
  // without a dot or ending in one is Unknown.
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return AudioType::Unknown;
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "mp3") return AudioType::Mpeg;
  if (extension == "wav") return AudioType::Wav;
  if (extension == "aif" || extension == "aiff") return AudioType::Aiff;
  if (extension == "flac") return AudioType::Flac;
  return AudioType::Unknown;
}

// Frames can already have reached onChunk when this returns false, so a caller must discard them
// on failure. The span given to onChunk is valid only during the call, as the next read overwrites
// the buffer.
bool DecodeAudioChunks(std::span<const std::uint8_t> bytes, AudioType type,
                       const AudioDecodeLimits& limits,
                       const std::function<void(std::span<const float>)>& onChunk,
                       AudioStreamInfo* info, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "no audio data");
    return false;
  }
  // libsndfile leaks on every broken Ogg file, and it finds one behind an ID3 tag as well: the
  // container is decided here, and only what may be of the type asked reaches it.
  const Container container = ContainerOf(bytes);
  // Ogg and empty content are refused before the type check because Unknown would let both
  // through.
  if (container == Container::Ogg) {
    SetError(error, "Ogg audio is not played");
    return false;
  }
  if (container == Container::Nothing) {
    SetError(error, "no audio data after its tags");
    return false;
  }
  if (!MayBe(type, container)) {
    SetError(error, std::string("not ") + AudioTypeName(type) + " audio");
    return false;
  }
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO header{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &header, &memory);
  if (!file) {
    // No handle exists after a failed open, so the null argument asks libsndfile for its last open
    // error.
    SetError(error, std::string("not decodable as audio: ") + sf_strerror(nullptr));
    return false;
  }
  // Closes the handle on every return below. It is declared after the memory cursor and so is
  // destroyed before it, while the callbacks can still use the cursor.
  struct Closer {
    SNDFILE* f;
    ~Closer() { sf_close(f); }
  } closer{file};

  // The signature only narrowed the choice; this compares the format libsndfile actually settled
  // on.
  if (!Matches(type, header.format)) {
    SetError(error, std::string("not ") + AudioTypeName(type) + " audio");
    return false;
  }
  if (header.channels <= 0 || header.samplerate <= 0) {
    SetError(error, "audio without channels or sample rate");
    return false;
  }
  if (header.channels > limits.maxChannels) {
    SetError(error, "audio of " + std::to_string(header.channels) + " channels refused: at most " +
                        std::to_string(limits.maxChannels) + " are played");
    return false;
  }
  if (header.samplerate < limits.minFrequency || header.samplerate > limits.maxFrequency) {
    SetError(error, "audio at " + std::to_string(header.samplerate) + " Hz refused: rates from " +
                        std::to_string(limits.minFrequency) + " to " +
                        std::to_string(limits.maxFrequency) + " Hz are played");
    return false;
  }
  // The frame count a header gives is only a claim (an estimate for MP3): the limits are checked
  // against what is really decoded, chunk by chunk.
  const auto channels = static_cast<std::size_t>(header.channels);
  // A clip counts its frames in an int.
  constexpr double kMostFrames = std::numeric_limits<int>::max();
  // 10 seconds at 44100 Hz allow 441000 frames. Clamping while still in double keeps the
  // conversion to an integer within range.
  const auto framesInTime = static_cast<std::int64_t>(
      std::clamp(limits.maxSeconds * header.samplerate, 0.0, kMostFrames));
  // The tighter of the time and memory limits wins: 1000000 bytes of stereo floats hold 1000000 /
  // 8 = 125000 frames.
  const auto maxFrames = std::min(
      framesInTime,
      static_cast<std::int64_t>(std::min<double>(
          static_cast<double>(limits.maxDecodedBytes / (sizeof(float) * channels)), kMostFrames)));
  // Channels and rate are filled in before decoding, but the frame count stays 0 unless decoding
  // succeeds.
  if (info) *info = {header.channels, header.samplerate, 0};
  constexpr sf_count_t kChunk = 4096;
  std::vector<float> chunk(static_cast<std::size_t>(kChunk) * channels);
  std::int64_t total = 0;
  for (;;) {
    const sf_count_t got = sf_readf_float(file, chunk.data(), kChunk);
    if (got <= 0) break;
    total += got;
    // Tested before the chunk is passed on, so onChunk never receives frames beyond the limit.
    // When both limits are exceeded, the message names the time limit.
    if (total > maxFrames) {
      const bool bySeconds = total > framesInTime;
      SetError(error, bySeconds
                          ? "audio longer than " +
                                std::to_string(static_cast<int>(limits.maxSeconds)) + " seconds"
                          : "audio larger than " + std::to_string(limits.maxDecodedBytes) +
                                " bytes decoded");
      return false;
    }
    if (onChunk)
      onChunk(std::span<const float>(chunk.data(), static_cast<std::size_t>(got) * channels));
  }
  // A read error fails the call only if nothing was decoded; otherwise the frames before the
  // damage are kept as the result.
  if (sf_error(file) != SF_ERR_NO_ERROR && total == 0) {
    SetError(error, std::string("audio decoding failed: ") + sf_strerror(file));
    return false;
  }
  if (total == 0) {
    SetError(error, "audio without samples");
    return false;
  }
  if (info) info->frames = total;
  return true;
}

std::shared_ptr<AudioClip> DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type,
                                       std::string name, std::string* error,
                                       AudioDecodeLimits limits) {
  // Decoded runs are kept as they come and copied into the clip's blocks once the length is
  // known, each run freed as it is copied: memory is what was decoded, plus one run.
  std::vector<std::vector<float>> runs;
  AudioStreamInfo info;
  const bool ok = DecodeAudioChunks(
      bytes, type, limits,
      [&runs](std::span<const float> chunk) { runs.emplace_back(chunk.begin(), chunk.end()); },
      &info, error);
  if (!ok) return nullptr;
  // The frame count fits an int because the decoding limit was capped at the largest int.
  auto clip = AudioClip::Create(std::move(name), static_cast<int>(info.frames), info.channels,
                                info.frequency);
  if (!clip) {
    SetError(error, "audio clip could not be created");
    return nullptr;
  }
  int offset = 0;
  for (std::vector<float>& run : runs) {
    clip->SetData(run, offset);
    // Offsets count frames, not values: a stereo run of 8192 values moves on by 4096.
    offset += static_cast<int>(run.size() / static_cast<std::size_t>(info.channels));
    // Swapping with an empty vector releases the memory, whereas clear() would keep the capacity.
    std::vector<float>().swap(run);
  }
  return clip;
}

}  // namespace host
