#pragma once
// Decoding of audio files in memory into clips (libsndfile: WAV, AIFF, FLAC, Ogg Vorbis/Opus,
// MP3 through mpg123).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/audio/AudioClip.h"

namespace host {

/// The kind of audio a caller expects. Unknown detects the format from the bytes; any other
/// value also requires the bytes to be of that format.
enum class AudioType { Unknown, Wav, Aiff, Flac, OggVorbis, Mpeg };

const char* AudioTypeName(AudioType type);

struct AudioDecodeLimits {
  /// Longest audio decoded, in seconds; longer files are refused rather than filling memory.
  double maxSeconds = 600.0;
};

/// Decodes `bytes` into a clip named `name`. Null, with the reason in `error`, when the bytes are
/// not audio, not of `type`, empty, or too long.
std::shared_ptr<AudioClip> DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type,
                                       std::string name, std::string* error = nullptr,
                                       AudioDecodeLimits limits = {});

}  // namespace host
