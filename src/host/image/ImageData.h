#pragma once
// A decoded picture: 8-bit RGBA pixels, rows top to bottom.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

struct ImageData {
  int width = 0;
  int height = 0;
  /// width * height * 4 bytes, straight (not premultiplied) alpha.
  std::vector<std::uint8_t> pixels;

  /// Decodes a PNG or JPEG file in memory. Null, with the reason in `error`, for anything else,
  /// a broken file, or one larger than `maxPixels`.
  static std::shared_ptr<ImageData> Decode(std::span<const std::uint8_t> bytes,
                                           std::string* error = nullptr,
                                           std::size_t maxPixels = 4096u * 4096u);
};

}  // namespace host
