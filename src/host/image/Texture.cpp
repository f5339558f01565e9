/*
 * Keeps an image as one zero-filled byte array that At and Set address pixel by pixel. Copies made
 * ahead for a draw scale are found by an integer key: ScaleKey turns a scale into thousandths,
 * ScaledSize works out the size from that same key, and KeepScaledCopy checks a copy against that
 * size before storing it. No lock guards the stored copies, so one thread must not look them up
 * while another adds or clears them.
 */
#include "host/image/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "host/os/Log.h"

namespace host {

namespace {
// Starts at 1, so 0 is not handed out; atomic so that textures can be created on several threads.
std::atomic<std::uint64_t> nextTextureId{1};
constexpr int kMaxSide = 16384;
}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    LogError("Texture of " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels refused: sides must be 1 to " + std::to_string(kMaxSide));
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, format);
}

Texture::Texture(int width, int height, PixelFormat format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * BytesPerPixel(format), 0),
      id_(nextTextureId++) {}

glm::u8vec4 Texture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
  const std::uint8_t* p = &pixels_[static_cast<std::size_t>(y) * Stride() + x * Channels()];
  // Alpha is read only for RGBA8: in an RGB8 image p[3] is the next pixel's red, or past the end
  // of the array for the last pixel.
  return {p[0], p[1], p[2], format_ == PixelFormat::RGBA8 ? p[3] : 255};
}

void Texture::Set(int x, int y, glm::u8vec4 rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[static_cast<std::size_t>(y) * Stride() + x * Channels()];
  p[0] = rgba.r;
  p[1] = rgba.g;
  p[2] = rgba.b;
  if (format_ == PixelFormat::RGBA8) p[3] = rgba.a;
}

std::shared_ptr<Texture> Texture::Converted(PixelFormat format) const {
  // The result is a texture of its own, with a new id, version 0 and no scaled copies.
  auto out = std::make_shared<Texture>(width_, height_, format);
  if (format == format_) {
    out->pixels_ = pixels_;
    return out;
  }
  const int from = Channels(), to = out->Channels();
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  for (std::size_t i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) out->pixels_[i * to + c] = pixels_[i * from + c];
    if (to == 4) out->pixels_[i * to + 3] = 255;
  }
  return out;
}

int ScaleKey(float scale) {
  return static_cast<int>(std::lround(std::clamp(scale, 0.01f, 4.0f) * 1000.0f));
}

// Works from the rounded key rather than `scale` itself, so scales that share a key agree on the
// size. A width of 101 at 0.5 gives 50.5, rounded to 51; a width of 3 at 0.1 gives 0.3, raised to
// 1.
glm::ivec2 Texture::ScaledSize(float scale) const {
  const float s = static_cast<float>(ScaleKey(scale)) / 1000.0f;
  return {std::max(1, static_cast<int>(std::lround(width_ * s))),
          std::max(1, static_cast<int>(std::lround(height_ * s)))};
}

void Texture::KeepScaledCopy(float scale, std::shared_ptr<const Texture> copy) {
  if (!copy || glm::ivec2(copy->Width(), copy->Height()) != ScaledSize(scale)) {
    LogError("A scaled copy of a texture of another size was refused");
    return;
  }
  const int key = ScaleKey(scale);
  // Removing the old entry first keeps at most one copy per key.
  std::erase_if(scaled_, [key](const auto& entry) { return entry.first == key; });
  scaled_.emplace_back(key, std::move(copy));
}

std::shared_ptr<const Texture> Texture::ScaledCopy(float scale) const {
  const int key = ScaleKey(scale);
  for (const auto& [k, copy] : scaled_) {
    if (k == key) return copy;
  }
  return nullptr;
}

std::size_t Texture::ScaledCopyBytes() const {
  std::size_t bytes = 0;
  for (const auto& entry : scaled_) bytes += entry.second->Pixels().size();
  return bytes;
}

}  // namespace host
