#pragma once
// JPEG (TurboJPEG) and PNG (libpng) encoding and decoding of textures.
//
// Decoding reads the size from the file's header first and refuses, with a logged error and a
// null result, an image whose width × height exceeds the cap, before any pixel buffer exists.
// A broken file is refused the same way. Encoding a null texture gives empty bytes (logged).
// PNG encoding takes from a tenth to most of a second for a full-screen picture: during play,
// use EncodePngOnWorker rather than EncodePng on the main thread (EncodeJpegOnWorker likewise).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/image/Texture.h"

namespace host {

class FileWorker;

using Bytes = std::vector<std::uint8_t>;

/// Default cap on decoded pixels (width × height): 4096 × 4096.
inline constexpr std::uint64_t kDefaultMaxDecodePixels = 4096ull * 4096ull;

/// `quality` 1..100 (clamped). RGBA input is encoded without its alpha.
Bytes EncodeJpeg(const Texture& texture, int quality);
Bytes EncodePng(const Texture& texture);

/// Whether a PNG decode verifies the file's checksums (every chunk's CRC and the pixel data's
/// Adler-32). `Verify` for anything from outside the app. `Skip` only for the app's own resources
/// (the sprite sheets the build packs, shipped in the app's package, which guards them): summing
/// the pixels costs as much as inflating them, so a sheet's page decodes in about half the time.
/// Either way a file that breaks the format (cut short, bad data) is refused.
enum class PngChecksums { Verify, Skip };

/// Decodes PNG or JPEG, told apart by their signatures: the engine's one image decoder, for
/// files, downloads and camera pictures alike. PNG keeps RGBA when the file has alpha (or a
/// transparent colour), else RGB; JPEG gives RGB. A refusal is logged, or, when `error` is given,
/// left there instead (the call then writes no log line and may run on any thread).
std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes,
                                     std::uint64_t maxPixels = kDefaultMaxDecodePixels,
                                     std::string* error = nullptr,
                                     PngChecksums checksums = PngChecksums::Verify);
/// Reads and decodes a file; null (logged) when it cannot be read or decoded.
std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file,
                                       std::uint64_t maxPixels = kDefaultMaxDecodePixels);
/// Encodes to PNG and writes the file; false (logged) on failure.
bool SavePngFile(const Texture& texture, const std::filesystem::path& file);

/// Encodes `texture` to JPEG (as EncodeJpeg) on the file-writer thread and hands the bytes to
/// `onDone` on the main thread (empty on failure). The texture is kept alive until then; do not
/// change its pixels.
void EncodeJpegOnWorker(FileWorker& worker, std::shared_ptr<const Texture> texture, int quality,
                        std::function<void(Bytes)> onDone);
/// Encodes `texture` to PNG on the file-writer thread and hands the bytes to `onDone` on the main
/// thread (empty on failure). The texture is kept alive until then; do not change its pixels.
void EncodePngOnWorker(FileWorker& worker, std::shared_ptr<const Texture> texture,
                       std::function<void(Bytes)> onDone);

}  // namespace host
