#pragma once
// Decoding of audio files in memory into clips (libsndfile: WAV, AIFF, FLAC, MP3 through mpg123).
// Ogg files are refused, also behind ID3 tags: libsndfile leaks memory on every broken one, and
// the app has none. A type asked is checked against the bytes' signature before libsndfile opens
// them.
//
// A file's header is never trusted for sizes: what a file claims (channels, rate, length) is
// checked against the limits before anything is decoded, and memory grows only with the samples
// really decoded, so a small file that claims hours of eight channels costs nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/audio/AudioClip.h"

namespace host {

/// The kind of audio a caller expects. Unknown detects the format from the bytes; any other
/// value also requires the bytes to be of that format.
enum class AudioType { Unknown, Wav, Aiff, Flac, Mpeg };

const char* AudioTypeName(AudioType type);
/// The type a file name's extension says (".mp3", ".wav", ".aif"/".aiff", ".flac", in any case);
/// Unknown for any other name.
AudioType AudioTypeOfFileName(std::string_view name);

struct AudioDecodeLimits {
  /// Longest audio decoded, in seconds; longer files are refused rather than filling memory.
  double maxSeconds = 600.0;
  /// The speakers play one or two channels; files with more are refused.
  int maxChannels = 2;
  /// Sample rates accepted, in Hz; the mixer resamples these to the output rate. Higher rates
  /// would only cost memory.
  int minFrequency = 8000;
  int maxFrequency = 48000;
  /// Most memory the decoded samples may take (frames × channels × 4 bytes): ten minutes of
  /// stereo at 44.1 kHz, so a 48 kHz stereo file gets about nine.
  std::size_t maxDecodedBytes = 600u * 44100u * 2u * sizeof(float);
};

/// What DecodeAudioChunks found: the format and the frames decoded.
struct AudioStreamInfo {
  int channels = 0;
  int frequency = 0;
  std::int64_t frames = 0;
};

/// Decodes `bytes` a chunk at a time: `onChunk(interleaved)` receives each run of whole frames
/// (valid during the call only) as it is decoded; `info` holds the format before the first chunk
/// and the frame count at the end. False, with the reason in `error`, when the bytes are not
/// audio, not of `type`, outside the limits, or hold no samples; chunks handed out before a limit
/// was passed are then to be dropped.
bool DecodeAudioChunks(std::span<const std::uint8_t> bytes, AudioType type,
                       const AudioDecodeLimits& limits,
                       const std::function<void(std::span<const float>)>& onChunk,
                       AudioStreamInfo* info, std::string* error = nullptr);

/// Decodes `bytes` into a clip named `name`. Null, with the reason in `error`, when the bytes are
/// not audio, not of `type`, empty, or outside the limits.
std::shared_ptr<AudioClip> DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type,
                                       std::string name, std::string* error = nullptr,
                                       AudioDecodeLimits limits = {});

}  // namespace host
