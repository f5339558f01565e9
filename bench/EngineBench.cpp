// One headless frame of a scene with many updating components.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/headless/HeadlessPlatform.h"

namespace {

// Times whole engine steps over a two-level tree of objects whose leaves each rewrite their own
// rotation every frame, so update and transform costs dominate.
class Spinner : public host::Component {
 public:
  void Update() override {
    // Scaled by frame time: a 1/60 s frame adds 1.5 degrees.
    angle_ += 90.0f * GetEngine().Clock().DeltaTime();
    GetTransform().SetLocalAngleZ(angle_);
  }

 private:
  float angle_ = 0.0f;
};

void BM_HeadlessFrame(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  const int count = static_cast<int>(state.range(0));
  app.engine.Build([&] {
    // Integer division: 1000 gives 100 groups of ten, while 1005 would still give 1000 spinners.
    for (int i = 0; i < count / 10; ++i) {
      auto& parent = app.engine.CreateObject("group");
      for (int j = 0; j < 10; ++j) app.engine.CreateObject("item", &parent).AddComponent<Spinner>();
    }
  });
  // Keeps one-time first-frame work out of the timing.
  app.Step();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) app.Step();
  // Total for all iterations; 1000 frames in 1 s give 6 percent.
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  // Share of a 60 fps frame (16.67 ms) that one frame costs.
  state.counters["pct_of_60fps_frame"] =
      100.0 * spent.count() / static_cast<double>(state.iterations()) * 60.0;
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
