#pragma once
// An 8-bit image in memory: RGB or RGBA, rows top to bottom, no padding between rows.
//
// Textures are shared (std::shared_ptr): sprites point into them, the renderer uploads them once
// and keeps its copy while the texture lives. Change the pixels of a drawn texture through
// MarkChanged() so the renderer uploads them again.
//
// A texture may carry copies of itself resampled ahead for a draw scale (`KeepScaledCopy`, made
// with `host::ScaledCopy` off the main thread): a renderer that draws it at that scale uploads
// the copy instead of resampling on the frame that first draws it.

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
  /// Also drops the scaled copies, which showed the old pixels.
  void MarkChanged() {
    ++version_;
    scaled_.clear();
  }

  /// Keeps `copy` as this picture resampled for draws at `scale` (its size must be
  /// `ScaledSize(scale)`; another is refused). Called by the texture's only holder before it is
  /// shared, or on the main thread.
  void KeepScaledCopy(float scale, std::shared_ptr<const Texture> copy);
  /// The copy kept for `scale` (compared at a thousandth), or null.
  std::shared_ptr<const Texture> ScaledCopy(float scale) const;
  /// Width and height of a copy for `scale`: each side rounded, at least 1.
  glm::ivec2 ScaledSize(float scale) const;
  /// Bytes of pixels held by the kept copies.
  std::size_t ScaledCopyBytes() const;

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
  std::vector<std::pair<int, std::shared_ptr<const Texture>>> scaled_;  // scale key → copy
};

/// A draw scale as the key renderers and kept copies compare: thousandths, within 0.01..4.
int ScaleKey(float scale);

}  // namespace host
