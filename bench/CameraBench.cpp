// What a camera picture costs the main thread at the booth's 1280 × 720: converting a YUYV frame,
// decoding an MJPEG frame, and drawing the headless camera's test picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/image/ImageCodec.h"
#include "platform/desktop/V4l2Frames.h"
#include "platform/headless/HeadlessCameras.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// A picture with detail everywhere (a camera's picture is not flat), so JPEG has work to do.
host::Texture Scene() {
  host::Texture t(kWidth, kHeight, host::PixelFormat::RGB8);
  std::uint32_t noise = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int n = static_cast<int>(noise >> 28);
      t.Set(x, y,
            {static_cast<std::uint8_t>(x * 255 / kWidth),
             static_cast<std::uint8_t>(y * 255 / kHeight),
             static_cast<std::uint8_t>(128 + 8 * n - 60), 255});
    }
  }
  return t;
}

void BM_YuyvToRgb720p(benchmark::State& state) {
  std::vector<std::uint8_t> yuyv(static_cast<std::size_t>(kWidth) * kHeight * 2);
  for (std::size_t i = 0; i < yuyv.size(); ++i) yuyv[i] = static_cast<std::uint8_t>(i * 31);
  host::Texture rgb(kWidth, kHeight, host::PixelFormat::RGB8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::desktop::YuyvToRgb(yuyv, kWidth * 2, false, rgb));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_YuyvToRgb720p)->Unit(benchmark::kMillisecond);

void BM_DecodeMjpegFrame720p(benchmark::State& state) {
  const host::Bytes jpeg = host::EncodeJpeg(Scene(), 80);
  host::Texture rgb(kWidth, kHeight, host::PixelFormat::RGB8);
  std::string why;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::desktop::DecodeMjpegFrame(jpeg, rgb, why));
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(jpeg.size());
}
BENCHMARK(BM_DecodeMjpegFrame720p)->Unit(benchmark::kMillisecond);

void BM_HeadlessCameraPicture720p(benchmark::State& state) {
  const platform::headless::FakeCamera camera{.name = "Headless Back Camera"};
  host::Texture rgb(kWidth, kHeight, host::PixelFormat::RGB8);
  std::int64_t frame = 0;
  for (auto _ : state) {
    platform::headless::HeadlessCameras::DrawTestPicture(camera, frame++, rgb);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeadlessCameraPicture720p)->Unit(benchmark::kMillisecond);

}  // namespace
