// The photo booth on the headless test cameras (1280 x 720 pictures): the live frame, the
// shutter to the frozen frame, the capture, the JPEG save, and the longest frame while a photo
// is shared (its PNG made on the file worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/media/CameraCapture.h"
#include "host/world/Camera.h"
#include "photo/ExternalCam.h"
#include "photo/ImageProcessing.h"
#include "photo/PhotoScene.h"
#include "support/SceneFixture.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

struct Booth : mochi::test::SceneFixture {
  mochi::ExternalCam* cam = nullptr;
  Booth(int w, int h) : SceneFixture(w, h) {
    mochi::RegisterPhotoScene(app.engine.Scenes());
    Load("Mochi_Photo");
    app.RunSeconds(1.0);  // the curtain has opened, the camera delivers
    cam = app.engine.Find("PhotoController")->GetComponent<mochi::ExternalCam>();
  }
  /// The shutter, then frames until the review shows.
  void Photo() {
    cam->TakePhoto();
    RunUntil([&] { return cam->isSaving; }, 2.0);
  }
};

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// A live frame: the camera's newest picture into its texture, Mochi, the buttons, drawing.
void BM_PhotoBoothFrame(benchmark::State& state) {
  Booth booth(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) booth.app.Step(kFrameSeconds);
}
BENCHMARK(BM_PhotoBoothFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// From the shutter press to the end of the frame that shows the frozen picture under the flash.
void BM_PhotoShutterToFrozenFrame(benchmark::State& state) {
  Booth booth(1080, 1920);
  for (auto _ : state) {
    const auto start = Clock::now();
    booth.cam->TakePhoto();
    booth.app.Step(kFrameSeconds);
    state.SetIterationTime(Seconds(start));
    state.PauseTiming();
    booth.RunUntil([&] { return booth.cam->isSaving; }, 2.0);
    booth.cam->BackAction();  // live again
    booth.app.Step(kFrameSeconds);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PhotoShutterToFrozenFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The booth camera drawn off screen at the screen's size (ImageProcessing::ImagePhoto).
void BM_PhotoCapture(benchmark::State& state) {
  Booth booth(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  booth.Photo();
  host::Camera& camera = *host::Camera::Main(booth.app.engine);
  for (auto _ : state) benchmark::DoNotOptimize(mochi::ImageProcessing::ImagePhoto(camera, 0));
}
BENCHMARK(BM_PhotoCapture)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The save button's work on the main thread: JPEG at quality 75 and the gallery (the photo was
// captured as the review began).
void BM_PhotoJpegSave(benchmark::State& state) {
  Booth booth(1080, 1920);
  booth.Photo();
  for (auto _ : state) {
    booth.cam->isSaved = false;
    booth.cam->SavePhoto();
    state.PauseTiming();
    booth.app.platform.gallery.saved.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PhotoJpegSave)->Unit(benchmark::kMillisecond);

// Share from review: the frame of the press (the JPEG and the PNG handed to the worker, live
// again) and every frame until the PNG reaches the share sheet; reported is the longest of those
// frames, beside the review's first frame, where the photo is captured.
void BM_PhotoShareLongestFrame(benchmark::State& state) {
  Booth booth(1080, 1920);
  double longestPress = 0.0;
  double longestWhileEncoding = 0.0;
  double reviewFrame = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    booth.cam->TakePhoto();
    while (!booth.cam->isSaving) {
      const auto start = Clock::now();
      booth.app.Step(kFrameSeconds);
      if (booth.cam->isSaving) reviewFrame = std::max(reviewFrame, Seconds(start));
    }
    booth.app.platform.gallery.shared.clear();
    booth.app.platform.gallery.saved.clear();
    state.ResumeTiming();
    auto start = Clock::now();
    booth.cam->Share();
    booth.app.Step(kFrameSeconds);
    double longest = Seconds(start);
    longestPress = std::max(longestPress, longest);
    while (booth.app.platform.gallery.shared.empty()) {
      start = Clock::now();
      booth.app.Step(kFrameSeconds);
      const double frame = Seconds(start);
      longestWhileEncoding = std::max(longestWhileEncoding, frame);
      longest = std::max(longest, frame);
    }
    state.SetIterationTime(longest);
  }
  state.counters["press_frame_ms"] = longestPress * 1000.0;
  state.counters["encoding_frames_ms"] = longestWhileEncoding * 1000.0;
  state.counters["review_frame_ms"] = reviewFrame * 1000.0;
}
BENCHMARK(BM_PhotoShareLongestFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
