// The run command: starts the app on a platform and runs its frame loop.
//
//   mochi [--headless] [--script FILE] [--seconds S] [--fps F] [--scene NAME] [--data DIR]
//         [--pictures DIR] [--lang CODE] [--size WxH] [--dpi N] [--nav-strip PX]
//         [--set KEY=VALUE]...

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/AppScenes.h"
#include "host/core/Log.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"

namespace {

struct Options {
  bool headless = false;
  double seconds = 3.0;
  double fps = 60.0;
  std::string scene;
  std::string script;
  std::string data;
  std::string pictures;
  std::string lang;
  int width = 0;  // 0: the platform's default
  int height = 0;
  float dpi = 0.0f;  // 0: the platform's default (headless 420, desktop the display's)
  int navStrip = 0;  // headless: pixels the system keeps below the app (a navigation bar)
  std::vector<std::pair<std::string, std::string>> settings;
};

void Usage() {
  std::printf(
      "usage: mochi [--headless] [--script FILE] [--seconds S] [--fps F] [--scene NAME]\n"
      "             [--data DIR] [--pictures DIR]\n"
      "             [--lang CODE] [--size WxH] [--dpi N] [--nav-strip PX]\n"
      "             [--set KEY=VALUE]...\n"
      "  without --headless the app opens a window (540x960 by default);\n"
      "  --seconds and --fps apply to headless runs.\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      return false;
    } else if ((a == "--seconds") && (v = next())) {
      o.seconds = std::atof(v);
    } else if (a == "--fps" && (v = next())) {
      o.fps = std::atof(v);
    } else if (a == "--script" && (v = next())) {
      o.script = v;
      o.headless = true;
    } else if (a == "--scene" && (v = next())) {
      o.scene = v;
    } else if (a == "--data" && (v = next())) {
      o.data = v;
    } else if (a == "--pictures" && (v = next())) {
      o.pictures = v;
    } else if (a == "--lang" && (v = next())) {
      o.lang = v;
    } else if (a == "--dpi" && (v = next())) {
      o.dpi = static_cast<float>(std::atof(v));
    } else if (a == "--nav-strip" && (v = next())) {
      o.navStrip = std::atoi(v);
      if (o.navStrip < 0) return false;
    } else if (a == "--size" && (v = next())) {
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, e.g. 1080x1920\n");
        return false;
      }
    } else if (a == "--set" && (v = next()) && std::strchr(v, '=')) {
      std::string kv = v;
      o.settings.emplace_back(kv.substr(0, kv.find('=')), kv.substr(kv.find('=') + 1));
    } else {
      std::fprintf(stderr, "unknown or incomplete option: %s\n", a.c_str());
      return false;
    }
  }
  return o.fps > 0.0 && o.seconds >= 0.0;
}

void PrintLog(const host::LogLine& line) {
  std::printf("%s%s\n", line.level == host::LogLevel::Error ? "[error] " : "", line.text.c_str());
  std::fflush(stdout);
}

/// Settings, scenes and the first scene: the same on every platform.
void Start(host::Engine& engine, const Options& o) {
  engine.Console().SetSink(PrintLog);
  for (const auto& [key, value] : o.settings) engine.Settings().Set(key, value);
  RegisterAppScenes(engine);
  std::string first = o.scene.empty() ? FirstAppScene(engine) : o.scene;
  if (first.empty()) {
    host::Log("No scene of the app is registered yet; running an empty frame loop");
  } else {
    engine.Scenes().LoadScene(first);
  }
}

int RunDesktop(const Options& o) {
  platform::desktop::DesktopOptions options;
  if (o.width > 0) {
    options.width = o.width;
    options.height = o.height;
  }
  options.dpi = o.dpi;
  options.language = o.lang;
  options.dataFolder = o.data;
  options.picturesFolder = o.pictures;
  platform::desktop::DesktopPlatform platform(options);
  if (!platform.Ok()) {
    std::fprintf(stderr,
                 "No display to open a window on (%s); run headless instead: "
                 "tools/run.sh --headless\n",
                 platform.Error().c_str());
    return 1;
  }
  host::Engine engine(platform);
  Start(engine, o);
  platform.Run(engine);
  return 0;
}

int RunHeadless(const Options& o) {
  platform::headless::HeadlessApp app(o.data);
  auto& os = app.platform.os;
  if (o.width > 0) os.screen = {o.width, o.height, os.screen.dpi, o.height};
  if (o.dpi > 0.0f) os.screen.dpi = o.dpi;
  os.screen.fullDisplayHeight = os.screen.height + o.navStrip;
  os.now = host::LocalNow();
  if (!o.lang.empty()) os.language = host::LanguageFromLocale(o.lang);
  Start(app.engine, o);
  if (!o.script.empty()) {
    platform::headless::HeadlessScript script(app, platform::headless::HeadlessDevices(app));
    int failures = 0;
    if (!script.RunFile(o.script, &failures)) return 1;
    host::Log("Script done: " + std::to_string(app.engine.Clock().FrameCount()) + " frames, " +
              std::to_string(failures) + " failed lines");
    return failures == 0 ? 0 : 1;
  }
  app.RunSeconds(o.seconds, o.fps);
  host::Log("Ran " + std::to_string(app.engine.Clock().FrameCount()) + " frames headless");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  return options.headless ? RunHeadless(options) : RunDesktop(options);
}
