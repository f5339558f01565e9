#pragma once
// An 8-bit image in memory: RGB or RGBA, rows top to bottom, no padding between rows.
//
// Textures are shared (std::shared_ptr): sprites point into them, the renderer uploads them once
// and keeps its copy while the texture lives. Change the pixels of a drawn texture through
// MarkChanged() so the renderer uploads them again.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace host {

enum class PixelFormat { RGB8, RGBA8 };

inline int BytesPerPixel(PixelFormat format) {
  return format == PixelFormat::RGB8 ? 3 : 4;
}

class Texture {
 public:
  /// A black (transparent for RGBA) image. Null (logged) for a size outside 1..16384.
  static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  int Channels() const { return BytesPerPixel(format_); }
  std::span<std::uint8_t> Pixels() { return pixels_; }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  std::size_t Stride() const { return static_cast<std::size_t>(width_) * Channels(); }

  /// The colour at (x, y) as 0..255 RGBA (alpha 255 for RGB). Outside the image: all zero.
  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 rgba);

  /// Identity for the renderer's upload cache; unique within the process.
  std::uint64_t Id() const { return id_; }
  /// Bumped by MarkChanged(); the renderer uploads again when it differs from its copy.
  std::uint64_t Version() const { return version_; }
  void MarkChanged() { ++version_; }

  /// A copy in another format (alpha dropped, or set to 255).
  std::shared_ptr<Texture> Converted(PixelFormat format) const;

  Texture(int width, int height, PixelFormat format);

 private:
  int width_;
  int height_;
  PixelFormat format_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

}  // namespace host
