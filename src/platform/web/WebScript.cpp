// The headless script steps, run in the page: the page's script (shell/mochi-page.js) hands the
// interpreter one line at a time. The steps that wait on time (`wait`, `expect scene`) run on the
// browser's own frames in the page's script, so sound, the microphone and the network go on in
// real time; the others (taps, presses, drags, keys, `expect log`, `dump`, `screenshot`) run
// here, stepping the engine at once for the frames a tap needs.

#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/core/SceneManager.h"
#include "host/image/ImageCodec.h"
#include "host/os/Log.h"
#include "host/os/RenderDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"
#include "platform/headless/SceneQuery.h"
#include "platform/web/WebPlatform.h"

// The speakers as the page's audio recorded them, written as a WAV file at `path`.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_write_speakers, (const char* path), {
  return Module['mochiWriteSpeakers'] ? Module['mochiWriteSpeakers'](UTF8ToString(path)) : 0;
});
// clang-format on

namespace platform::web {

namespace {

class PageTarget : public platform::headless::ScriptTarget {
 public:
  explicit PageTarget(WebPlatform& platform)
      : ScriptTarget(*platform.Engine()), platform_(platform) {}
  void Step(double seconds) override { platform_.Frame(seconds); }
  void RunFrames(int frames, double fps) override {
    if (frames < 0 || frames > platform::headless::HeadlessApp::kMaxFrames ||
        !platform::headless::HeadlessApp::ValidFps(fps)) {
      host::LogError("Run of " + std::to_string(frames) + " frames refused: out of range");
      return;
    }
    for (int i = 0; i < frames && !Quit(); ++i) platform_.Frame(1.0 / fps);
  }
  void RunSeconds(double seconds, double fps) override {
    if (!platform::headless::HeadlessApp::ValidSeconds(seconds) ||
        !platform::headless::HeadlessApp::ValidFps(fps)) {
      host::LogError("Run of " + std::to_string(seconds) + " s refused: out of range");
      return;
    }
    RunFrames(std::max(1, static_cast<int>(std::ceil(seconds * fps - 1e-9))), fps);
  }
  bool Quit() const override { return engine.QuitRequested(); }
  host::TouchTracker& Touches() override { return platform_.Touches(); }
  int ScreenHeight() const override { return platform_.Os().Screen().height; }
  void PressBack() override { platform_.QueueKey({host::Key::Back, 0}); }
  void PressLetter(char letter) override { platform_.QueueKey({host::Key::Letter, letter}); }
  void Type(const std::string& text) override { platform_.QueueText(text); }

 private:
  WebPlatform& platform_;
};

struct PageScript {
  std::unique_ptr<PageTarget> target;
  std::unique_ptr<platform::headless::HeadlessScript> script;
};

PageScript* Script() {
  static PageScript page;
  WebPlatform* platform = WebPlatform::Current();
  if (!platform || !platform->Engine()) return nullptr;
  if (!page.script) {
    page.target = std::make_unique<PageTarget>(*platform);
    platform::headless::ScriptDevices devices;
    devices.screenshot = [platform](const std::filesystem::path& file) {
      host::RenderDevice* renderer = platform->Renderer();
      std::shared_ptr<host::Texture> screen =
          renderer ? renderer->ReadScreen(host::PixelFormat::RGB8) : nullptr;
      if (!screen) {
        host::LogError("Screenshot " + file.string() + " not written: the screen can't be read");
        return false;
      }
      if (!host::SavePngFile(*screen, file)) return false;
      host::Log("Screenshot " + file.string());
      return true;
    };
    devices.writeSpeakers = [](const std::filesystem::path& file) {
      if (!mochi_web_write_speakers(file.c_str())) {
        host::LogError("Speakers " + file.string() + " not written: nothing was recorded");
        return false;
      }
      host::Log("Speakers " + file.string());
      return true;
    };
    page.script =
        std::make_unique<platform::headless::HeadlessScript>(*page.target, std::move(devices));
  }
  return &page;
}

std::string gAnswer;  // the text the last call below hands to the page

}  // namespace

void LinkScriptSteps() {}

}  // namespace platform::web

extern "C" {

/// Runs line `number` of a script, files relative to `folder`: 1 when it held, 0 when it failed
/// (logged), -1 before the app has started.
EMSCRIPTEN_KEEPALIVE int mochi_script_line(const char* line, int number, const char* folder) {
  auto* page = platform::web::Script();
  if (!page) return -1;
  return page->script->RunLine(line, static_cast<std::size_t>(number), folder) ? 1 : 0;
}

/// The active scene's name ("" before the app has started).
EMSCRIPTEN_KEEPALIVE const char* mochi_active_scene() {
  auto* platform = platform::web::WebPlatform::Current();
  platform::web::gAnswer =
      platform && platform->Engine() ? platform->Engine()->Scenes().ActiveSceneName() : "";
  return platform::web::gAnswer.c_str();
}

/// The log lines from line `from` on, one a line.
EMSCRIPTEN_KEEPALIVE const char* mochi_log_from(int from) {
  auto* platform = platform::web::WebPlatform::Current();
  platform::web::gAnswer.clear();
  if (!platform || !platform->Engine()) return "";
  const auto& lines = platform->Engine()->Console().Lines();
  for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < lines.size(); ++i) {
    platform::web::gAnswer += lines[i].text;
    platform::web::gAnswer += '\n';
  }
  return platform::web::gAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE int mochi_log_count() {
  auto* platform = platform::web::WebPlatform::Current();
  if (!platform || !platform->Engine()) return 0;
  return static_cast<int>(platform->Engine()->Console().Lines().size());
}

/// Where to touch the object at scene path `path`, in CSS pixels of the page: "x y", or "" when
/// it can't be pressed now (a test asks until it can, so nothing is logged).
EMSCRIPTEN_KEEPALIVE const char* mochi_press_point(const char* path) {
  auto* platform = platform::web::WebPlatform::Current();
  platform::web::gAnswer.clear();
  if (!platform || !platform->Engine()) return "";
  host::GameObject* object = platform->Engine()->Find(path);
  if (!object || object->DestroyRequested()) return "";
  const platform::headless::PressPoint at =
      platform::headless::FindPressPoint(*platform->Engine(), *object);
  if (!at.found) return "";
  double left = 0, top = 0, scale = 1;
  platform->PictureInPage(left, top, scale);
  const int height = platform->Os().Screen().height;
  const double x = left + at.screen.x / scale;
  const double y = top + (height - at.screen.y) / scale;
  platform::web::gAnswer = std::to_string(x) + " " + std::to_string(y);
  return platform::web::gAnswer.c_str();
}

}  // extern "C"
