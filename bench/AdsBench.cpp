// The house-ads banner over the real home scene: what drawing it every frame costs, as whole
// frames with and without it and as the drawing alone.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "ads/HouseAdsView.h"
#include "core/geometry/TalkingUtils.h"
#include "host/animation/Animator.h"
#include "host/image/ImageCodec.h"
#include "host/image/Sprite.h"
#include "host/render/RenderSystem.h"
#include "talking/HomeSceneLoad.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// The home scene as a child sees it (a release: no debug aids), Mochi dancing, with or
/// without the shipped Mochi Piano banner at the bottom.
struct BannerHome : mochi::test::SceneFixture {
  BannerHome(int w, int h, bool banner) : SceneFixture(w, h) {
    app.platform.os.developmentBuild = false;
    mochi::Talking* talking = mochi::test::LoadHome(*this, 3);
    talking->_debugMuteListening = true;
    talking->character->GetComponent<host::Animator>()->Play("Dance_FootLateral");
    if (banner) {
      auto picture = host::LoadImageFile(app.platform.ResourcePath() / "config" / "ads" /
                                         "mochi_piano_banner.png");
      if (!picture) throw std::runtime_error("the banner's picture is not built");
      mochi::HouseAdsView::InScene(app.engine)
          .ShowBanner(host::Sprite::FromTexture(std::move(picture)), false,
                      static_cast<float>(mochi::TalkingUtils::Manager().SmartBannerSizeToPixels()),
                      [] {});
    }
    app.RunFrames(3);  // the picture uploaded
  }
};

void FrameShare(benchmark::State& state) {
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Whole frames (Engine::Frame: logic, pose, drawing, audio) at a screen size, banner 0 or 1.
void BM_HomeFrameWithBanner(benchmark::State& state) {
  BannerHome home(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  state.range(2) != 0);
  for (auto _ : state) home.app.Step(kFrameSeconds);
  FrameShare(state);
}
BENCHMARK(BM_HomeFrameWithBanner)
    ->ArgsProduct({{540}, {960}, {0, 1}})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

// The drawing of the screen alone (the render system's frame), banner 0 or 1.
void BM_HomeDrawWithBanner(benchmark::State& state) {
  BannerHome home(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  state.range(2) != 0);
  auto& render = home.app.engine.Service<host::RenderSystem>();
  for (auto _ : state) render.DrawFrame();
  FrameShare(state);
}
BENCHMARK(BM_HomeDrawWithBanner)
    ->ArgsProduct({{540}, {960}, {0, 1}})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
