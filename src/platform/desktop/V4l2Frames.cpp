#include "platform/desktop/V4l2Frames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "host/image/ImageCodec.h"
#include "host/os/Log.h"

namespace platform::desktop {

// [SECTION] Format choice

FormatOption ChooseFormat(std::span<const FormatOption> options, int width, int height, int fps) {
  // Smaller is better, compared in order: misses the rate, how far it misses it, how far the size
  // is from the one asked (in ratios, rounded so that equal sizes tie), not YUYV.
  auto key = [&](const FormatOption& o) {
    const bool fast = o.maxFps <= 0.0 || o.maxFps + 0.5 >= fps;
    const double off = std::abs(std::log(static_cast<double>(o.width) / width)) +
                       std::abs(std::log(static_cast<double>(o.height) / height));
    return std::make_tuple(!fast, fast ? 0.0 : fps - o.maxFps, std::round(off * 1e6),
                           o.fourcc != kFourccYuyv);
  };
  const FormatOption* best = nullptr;
  for (const FormatOption& o : options) {
    if ((o.fourcc != kFourccYuyv && o.fourcc != kFourccMjpeg) || o.width <= 0 || o.height <= 0) {
      continue;
    }
    if (!best || key(o) < key(*best)) best = &o;
  }
  return best ? *best : FormatOption{};
}

// [SECTION] YUYV

namespace {

inline std::uint8_t Clamp(int v) {
  return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

/// One row, in 8.8 fixed point: the chroma terms once per pair of pixels, then each luma.
template <bool kFullRange>
void ConvertRow(const std::uint8_t* in, std::uint8_t* out, int width) {
  auto pixel = [](int y, int r, int g, int b, std::uint8_t* o) {
    const int c = kFullRange ? 256 * y + 128 : 298 * (y - 16) + 128;
    o[0] = Clamp((c + r) >> 8);
    o[1] = Clamp((c + g) >> 8);
    o[2] = Clamp((c + b) >> 8);
  };
  for (int x = 0; x < width; x += 2, in += 4, out += 6) {
    const int d = in[1] - 128, e = in[3] - 128;
    const int r = kFullRange ? 359 * e : 409 * e;
    const int g = kFullRange ? -88 * d - 183 * e : -100 * d - 208 * e;
    const int b = kFullRange ? 454 * d : 516 * d;
    pixel(in[0], r, g, b, out);
    if (x + 1 < width) pixel(in[2], r, g, b, out + 3);
  }
}

}  // namespace

bool YuyvToRgb(std::span<const std::uint8_t> yuyv, std::size_t stride, bool fullRange,
               host::Texture& rgb) {
  const int w = rgb.Width(), h = rgb.Height();
  const std::size_t rowBytes = static_cast<std::size_t>((w + 1) / 2) * 4;
  if (rgb.Format() != host::PixelFormat::RGB8 || stride < rowBytes ||
      yuyv.size() < stride * static_cast<std::size_t>(h - 1) + rowBytes) {
    return false;
  }
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* in = yuyv.data() + stride * static_cast<std::size_t>(row);
    std::uint8_t* out = rgb.Pixels().data() + rgb.Stride() * static_cast<std::size_t>(row);
    if (fullRange) {
      ConvertRow<true>(in, out, w);
    } else {
      ConvertRow<false>(in, out, w);
    }
  }
  return true;
}

// [SECTION] MJPEG

bool DecodeMjpegFrame(std::span<const std::uint8_t> jpeg, host::Texture& rgb, std::string& why) {
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
    why = "not a JPEG picture";
    return false;
  }
  // A whole frame ends with the end-of-image marker, possibly followed by padding. Inside the
  // coded data 0xFF is never followed by 0xD9, so only the tail needs looking at.
  const std::size_t from = jpeg.size() > 4096 + 2 ? jpeg.size() - 4096 : 2;
  bool ended = false;
  for (std::size_t i = from; i + 1 < jpeg.size() && !ended; ++i) {
    ended = jpeg[i] == 0xFF && jpeg[i + 1] == 0xD9;
  }
  if (!ended) {
    why = "cut short (no end of picture)";
    return false;
  }
  const std::uint64_t pixels = static_cast<std::uint64_t>(rgb.Width()) * rgb.Height();
  std::shared_ptr<host::Texture> decoded = host::DecodeImage(jpeg, pixels);
  if (!decoded) {
    why = "it does not decode";
    return false;
  }
  if (decoded->Width() != rgb.Width() || decoded->Height() != rgb.Height()) {
    why = "it is " + std::to_string(decoded->Width()) + " x " + std::to_string(decoded->Height()) +
          " pixels, not " + std::to_string(rgb.Width()) + " x " + std::to_string(rgb.Height());
    return false;
  }
  if (rgb.Format() == decoded->Format()) {
    std::memcpy(rgb.Pixels().data(), decoded->Pixels().data(), rgb.Pixels().size());
  } else {
    const auto converted = decoded->Converted(rgb.Format());
    std::memcpy(rgb.Pixels().data(), converted->Pixels().data(), rgb.Pixels().size());
  }
  return true;
}

bool BrokenRun::Drop(const std::string& why) {
  if (run_ == 0) host::LogError("Camera '" + camera_ + "' sent a broken picture, dropped: " + why);
  if (++run_ < limit_) return false;
  if (run_ == limit_) {
    host::LogError("Camera '" + camera_ + "' sends nothing but broken pictures: it is given up");
  }
  return true;
}

}  // namespace platform::desktop
