#pragma once
// What a V4L2 camera offers and delivers, turned into the engine's pictures: the choice among
// the formats a camera offers, and YUYV and MJPEG frames to RGB. No device is needed for any of
// these, so they are tested on their own.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/image/Texture.h"

namespace platform::desktop {

/// The two pixel formats we read, as V4L2 fourcc codes.
inline constexpr std::uint32_t kFourccYuyv =
    'Y' | ('U' << 8) | ('Y' << 16) | (static_cast<std::uint32_t>('V') << 24);
inline constexpr std::uint32_t kFourccMjpeg =
    'M' | ('J' << 8) | ('P' << 16) | (static_cast<std::uint32_t>('G') << 24);

/// One way a camera can deliver pictures.
struct FormatOption {
  std::uint32_t fourcc = 0;
  int width = 0;
  int height = 0;
  /// Highest frame rate at that size; 0 when the camera does not say.
  double maxFps = 0.0;
};

/// The option nearest to `width` × `height` at `fps`: one that reaches the frame rate (or does
/// not say) before one that misses it, and the fastest of those that miss it; then the size
/// nearest in both sides (by ratio, so the shape counts); then YUYV before MJPEG (no decoding, no
/// compression artefacts). So a camera offering 1280 × 720 in YUYV at 10 fps and in MJPEG at
/// 30 fps is read in MJPEG. Options of other formats are ignored; none left gives fourcc 0.
FormatOption ChooseFormat(std::span<const FormatOption> options, int width, int height, int fps);

/// YUYV 4:2:2 (Y0 U Y1 V per two pixels) to RGB with the BT.601 matrix, studio range (16..235)
/// unless `fullRange`, into an RGB8 picture. `stride` is the bytes per source row (at least the
/// row's size). False, leaving `rgb` as it was, when `yuyv` is too short for `rgb`'s size.
bool YuyvToRgb(std::span<const std::uint8_t> yuyv, std::size_t stride, bool fullRange,
               host::Texture& rgb);

/// Decodes one MJPEG frame into `rgb`, which keeps its picture when the frame is refused: a frame
/// that is not a whole JPEG (cut short, as a USB hiccup leaves it), does not decode, or is not of
/// `rgb`'s size. `why` then says which (the decoder may also log its own line).
bool DecodeMjpegFrame(std::span<const std::uint8_t> jpeg, host::Texture& rgb, std::string& why);

/// The broken pictures a camera sent in a row. The first of each run is logged; a run of `limit`
/// pictures means the camera sends nothing usable (logged), and the caller gives it up.
class BrokenRun {
 public:
  BrokenRun(std::string camera, int limit) : camera_(std::move(camera)), limit_(limit) {}
  /// One more broken picture; true when the run has reached the limit.
  bool Drop(const std::string& why);
  /// A good picture ends the run.
  void Reset() { run_ = 0; }
  int Length() const { return run_; }

 private:
  std::string camera_;
  int limit_;
  int run_ = 0;
};

}  // namespace platform::desktop
