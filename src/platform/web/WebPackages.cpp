#include "platform/web/WebPackages.h"

#include <emscripten.h>

#include "host/os/Log.h"

// The page's side (shell/mochi-packages.js). A page without it (none of its manifest) holds
// everything from the start: every scene is ready.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_packages_ready, (const char* scene), {
  var p = Module['mochiPackages'];
  return p ? (p.sceneReady(UTF8ToString(scene)) ? 1 : 0) : 1;
});
EM_JS(double, mochi_web_packages_progress, (const char* scene), {
  var p = Module['mochiPackages'];
  return p ? p.sceneProgress(UTF8ToString(scene)) : 1.0;
});
EM_JS(int, mochi_web_packages_arrived, (), {
  var p = Module['mochiPackages'];
  return p ? p.arrived : 0;
});
EM_JS(void, mochi_web_packages_start, (), {
  var p = Module['mochiPackages'];
  if (p) p.start();
});
// clang-format on

namespace platform::web {

bool WebPackages::SceneReady(const std::string& scene) {
  return mochi_web_packages_ready(scene.c_str()) == 1;
}

float WebPackages::SceneProgress(const std::string& scene) const {
  return static_cast<float>(mochi_web_packages_progress(scene.c_str()));
}

int WebPackages::Arrived() const {
  return mochi_web_packages_arrived();
}

void WebPackages::Start() {
  mochi_web_packages_start();
}

}  // namespace platform::web

extern "C" {

/// The page's packages report into the app's log: arrivals, and fetches that failed (tried again).
EMSCRIPTEN_KEEPALIVE void mochi_web_packages_note(const char* text, int isError) {
  if (isError) {
    host::LogError(text);
  } else {
    host::Log(text);
  }
}

}  // extern "C"
