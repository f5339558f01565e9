// Rendering a home-like scene on the software path, and encoding a full-screen capture.
#include <benchmark/benchmark.h>

#include <chrono>

#include "character/MochiRig.h"
#include "host/image/ImageCodec.h"
#include "host/render/RenderSystem.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/SceneFixture.h"

namespace {

// Each benchmark owns a fresh fixture, fills it through BuildHome, and only then enters its timed
// loop, so building the scene stays out of the results. BM_RenderHome and BM_CaptureFullScreen
// time drawing, to the screen and into a texture. The JPEG and PNG ones draw a single picture
// through Capture beforehand and time the encoder alone. BuildHome has to come before anything
// that asks for the main camera, since it is what adds one.
constexpr double kFrameSeconds = 1.0 / 60.0;

// The room, Mochi, three round buttons with icons and a title, as the home scene shows them.
void BuildHome(mochi::test::SceneFixture& scene, int w, int h) {
  // Sized before the canvas and its elements exist, so they are created against the size being
  // measured.
  scene.ScreenSize(w, h);
  platform::headless::HeadlessApp& app = scene.app;
  host::Engine& e = app.engine;
  scene.Build([&] {
    auto& lib = e.Service<host::SpriteLibrary>();
    scene.AddMainCamera();
    scene.AddSprite("Sprite/room", "room_home", {0, 0, 0}).Object().SetName("Room");
    e.Instantiate(mochi::MochiPrefab()).transform.localPosition = {0, -3.2f, -1};
    host::GameObject& canvas = host::CreateCanvas(e);
    const char* icons[] = {"ui_icon_games", "ui_icon_collection", "ui_icon_back"};
    for (int i = 0; i < 3; ++i) {
      host::GameObject& b = host::CreateUiElement(e, "Button", canvas);
      // i = 0, 1, 2 gives x = -300, 0, 300; at 180 wide, neighbouring buttons stay 120 apart.
      b.GetComponent<host::RectTransform>()->Place({0.5f, 0.0f}, {-300.0f + 300.0f * i, 60.0f},
                                                   {180, 180});
      b.AddComponent<host::Image>().sprite = lib.Load("Sprite/normal_sprite", "normal_off");
      b.AddComponent<host::Button>();
      // A child of the button rather than the canvas, so the zero offset below centres it on its
      // own button.
      host::GameObject& icon = host::CreateUiElement(e, "Icon", b);
      icon.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {120, 120});
      icon.AddComponent<host::Image>().sprite = lib.Load("Sprite/ui", icons[i]);
    }
    host::GameObject& title = host::CreateUiElement(e, "Title", canvas);
    title.GetComponent<host::RectTransform>()->Place({0.5f, 1.0f}, {0, -80}, {900, 100});
    auto& text = title.AddComponent<host::Text>();
    text.text = "Talking Mochi";
    text.fontSize = 72;
  });
  app.Step();  // uploads and the text's first rasterisation happen once
}

void BM_RenderHome(benchmark::State& state) {
  mochi::test::SceneFixture scene;
  BuildHome(scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto& render = scene.app.engine.Service<host::RenderSystem>();
  // DrawFrame is called directly instead of app.Step, which keeps component updates out of the
  // time.
  for (auto _ : state) render.DrawFrame();
  // The inverted rate is time spent over frame time covered: 100 draws in 0.5 s cover 1.667 s,
  // giving 0.3 of a 60 Hz frame.
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderHome)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

std::shared_ptr<host::Texture> Capture(mochi::test::SceneFixture& scene) {
  BuildHome(scene, 1080, 1920);
  // RGB8 carries no alpha: 1080 x 1920 x 3 = 6,220,800 bytes of pixels, the figure to hold the
  // encoders' "bytes" counters against.
  return host::Camera::Main(scene.app.engine)
      ->RenderToTexture({1080, 1920}, host::PixelFormat::RGB8);
}

void BM_JpegQuality75FullScreen(benchmark::State& state) {
  mochi::test::SceneFixture scene;
  auto picture = Capture(scene);
  std::size_t bytes = 0;
  // The picture never changes between passes, so the size left by the last one stands for the run.
  for (auto _ : state) bytes = host::EncodeJpeg(*picture, 75).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JpegQuality75FullScreen)->Unit(benchmark::kMillisecond);

void BM_PngFullScreen(benchmark::State& state) {
  mochi::test::SceneFixture scene;
  auto picture = Capture(scene);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = host::EncodePng(*picture).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
// A fixed count of five replaces the library's own search for a long enough run.
BENCHMARK(BM_PngFullScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CaptureFullScreen(benchmark::State& state) {
  mochi::test::SceneFixture scene;
  BuildHome(scene, 1080, 1920);
  host::Camera* camera = host::Camera::Main(scene.app.engine);
  // No format is passed here, unlike in Capture, so this measures RenderToTexture's default.
  // DoNotOptimize keeps the unused result from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(camera->RenderToTexture({1080, 1920}));
}
BENCHMARK(BM_CaptureFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
