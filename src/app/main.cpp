// The run command: starts the app on a platform and runs its frame loop.
//
// The options are read and checked in RunOptions; `mochi --help` lists them.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppScenes.h"
#include "app/RunOptions.h"
#include "core/ProductSettings.h"
#include "host/os/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPlatform.h"
#else
#include "platform/desktop/DesktopPlatform.h"
#endif

namespace {

using mochi::RunOptions;

/// The scenes that --scene takes, from the same registry the app starts with.
std::vector<std::string> RegisteredScenes() {
  // The registry belongs to an engine, so a temporary headless app is built just to be asked for
  // its names. They are returned by value and outlive it.
  platform::headless::HeadlessApp probe;
  RegisterAppScenes(probe.engine.Scenes());
  return probe.engine.Scenes().Names();
}

/// Refuses a scene that does not exist and warns of settings that nothing reads. False: the
/// command ends (the reason is printed).
bool CheckNames(const RunOptions& o) {
  // An empty name skips the check, and then no temporary app is built.
  if (!o.scene.empty()) {
    const std::string error = mochi::UnknownSceneError(o, RegisteredScenes());
    if (!error.empty()) {
      std::fprintf(stderr, "mochi: %s\n", error.c_str());
      return false;
    }
  }
  // A warning does not end the command: Start still applies the setting.
  for (const std::string& warning : mochi::UnknownSettingWarnings(o, mochi::ProductSettingKeys())) {
    std::fprintf(stderr, "mochi: warning: %s\n", warning.c_str());
  }
  return true;
}

void PrintLog(const host::LogLine& line) {
  std::printf("%s%s\n", line.level == host::LogLevel::Error ? "[error] " : "", line.text.c_str());
  // Piped output is normally held in a buffer, so without the flush lines could appear late or be
  // lost in a crash.
  std::fflush(stdout);
}

/// Settings, scenes and the first scene: the same on every platform.
void Start(host::Engine& engine, const RunOptions& o) {
  engine.Console().SetSink(PrintLog);
  host::Log("Data folder: " + engine.Platform().PersistentDataPath().string());
  for (const auto& [key, value] : o.settings) engine.Settings().Set(key, value);
  RegisterAppScenes(engine.Scenes());
  LoadFirstScene(engine, o.scene);
}

#ifdef __EMSCRIPTEN__
/// The browser page: the options come from the page's address (shell/mochi-page.js).
int RunWeb(const RunOptions& o) {
  platform::web::WebOptions options;
  options.language = o.lang;
  options.developmentBuild = o.dev;
  // The page outlives main: its frames run after main has returned to the browser.
  static platform::web::WebPlatform platform(options);
  if (!platform.Ok()) {
    std::fprintf(stderr, "The page has no canvas to draw in (%s)\n", platform.Error().c_str());
    return 1;
  }
  platform.Run([o](host::Engine& engine) { Start(engine, o); });
  return 0;
}
#else
int RunDesktop(const RunOptions& o) {
  platform::desktop::DesktopOptions options;
  if (o.width > 0) {
    options.width = o.width;
    options.height = o.height;
  }
  options.dpi = o.dpi;
  options.language = o.lang;
  options.dataFolder = o.data;
  options.picturesFolder = o.pictures;
  options.developmentBuild = o.dev;
  options.hideDevelopmentAids = o.noDev;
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
#endif

int RunHeadless(const RunOptions& o) {
  platform::headless::HeadlessApp app(o.data);
  auto& os = app.platform.os;
  if (o.width > 0) os.screen = {o.width, o.height, os.screen.dpi, o.height};
  if (o.dpi > 0.0f) os.screen.dpi = o.dpi;
  // The navigation strip lies below the app's screen: the display is that much taller.
  os.screen.fullDisplayHeight = os.screen.height + o.navStrip;
  os.now = host::LocalNow();
  if (!o.lang.empty()) os.language = host::LanguageFromLocale(o.lang);
  if (o.noDev) os.developmentBuild = false;
  app.platform.gallery.picturesFolder = o.pictures;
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
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const RunOptions options = mochi::ParseRunOptions(args);
  switch (options.action) {
    case RunOptions::Action::Help:
      std::printf("%s", mochi::RunUsage().c_str());
      return 0;
    case RunOptions::Action::Error:
      std::fprintf(stderr, "mochi: %s\n(mochi --help lists the options)\n", options.error.c_str());
      return 2;
    case RunOptions::Action::ListScenes:
      for (const std::string& name : RegisteredScenes()) std::printf("%s\n", name.c_str());
      return 0;
    case RunOptions::Action::Run:
      break;
  }
  if (!CheckNames(options)) return 2;
#ifdef __EMSCRIPTEN__
  return options.headless ? RunHeadless(options) : RunWeb(options);
#else
  return options.headless ? RunHeadless(options) : RunDesktop(options);
#endif
}
