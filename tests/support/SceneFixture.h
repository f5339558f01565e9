#pragma once
// A scene on the headless platform as tests and benchmarks drive it: an app with a screen of a
// chosen size, a scene loaded by name or built in place with a main camera, frames run until
// something holds, taps, screenshots and the log.
//
// MOCHI_RENDER_DUMP=<folder> makes Dump() write the screens a test looks at as PNG files.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/os/RenderDevice.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"

namespace mochi::test {

class SceneFixture {
 public:
  /// A portrait phone screen unless told otherwise; `persistentFolder` as HeadlessApp's.
  explicit SceneFixture(int width = 1080, int height = 1920,
                        std::filesystem::path persistentFolder = {})
      : app(std::move(persistentFolder)) {
    ScreenSize(width, height);
  }

  platform::headless::HeadlessApp app;

  /// A screen of that size with no strip kept by the system.
  void ScreenSize(int width, int height) {
    app.platform.os.screen.width = width;
    app.platform.os.screen.height = height;
    app.platform.os.screen.fullDisplayHeight = height;
  }
  int ScreenHeight() const { return app.platform.os.screen.height; }

  /// Loads a registered scene and runs `frames` frames, so that it is built and its components
  /// have started.
  void Load(const std::string& scene, int frames = 2, double fps = 60.0) {
    app.engine.Scenes().LoadScene(scene);
    app.RunFrames(frames, fps);
  }
  /// Builds objects in place, as a scene of the test's own.
  void Build(const std::function<void()>& build) { app.engine.Build(build); }
  /// A "Main Camera" at z -10 looking at the origin (inside Build or between frames).
  host::Camera& AddMainCamera() {
    host::GameObject& o = app.engine.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform.localPosition = {0.0f, 0.0f, -10.0f};
    return o.AddComponent<host::Camera>();
  }
  /// An object `name` at `at` drawing the picture `name` of a sprite sheet.
  host::SpriteRenderer& AddSprite(const std::string& sheet, const std::string& name, glm::vec3 at) {
    host::GameObject& o = app.engine.CreateObject(name);
    o.transform.localPosition = at;
    auto& r = o.AddComponent<host::SpriteRenderer>();
    r.sprite = app.engine.Service<host::SpriteLibrary>().Load(sheet, name);
    return r;
  }

  /// Frames of 1/`fps` until `done` holds or `seconds` of engine time pass; false on time-out.
  bool RunUntil(const std::function<bool()>& done, double seconds, double fps = 60.0) {
    return test::RunUntil(app, done, seconds, fps);
  }
  /// Until another thread makes `done` true, or `wallSeconds` of wall-clock time pass.
  bool WaitUntil(const std::function<bool()>& done, double wallSeconds = 10.0) {
    return test::WaitUntil(app, done, wallSeconds);
  }
  double Now() { return app.engine.Clock().UnscaledTimeDouble(); }

  /// A finger down at a screen point (pixels, origin bottom left, as touches come) for one frame,
  /// lifted in the next.
  void Tap(glm::vec2 point, int finger = 0) {
    app.platform.touches.Down(finger, point);
    app.Step();
    app.platform.touches.Up(finger, point);
    app.Step();
  }
  /// The screen point (origin bottom left) of a world point, through the main camera.
  glm::vec2 TouchPoint(glm::vec3 world) {
    return glm::vec2(host::Camera::Main(app.engine)->WorldToScreenPoint(world));
  }
  /// The screen pixel (origin top left, as in a screenshot) of a world point.
  glm::ivec2 Pixel(glm::vec3 world) {
    const glm::vec3 s = host::Camera::Main(app.engine)->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(s.x)),
            ScreenHeight() - static_cast<int>(std::lround(s.y))};
  }

  /// What the screen showed at the end of the last frame.
  std::shared_ptr<host::Texture> Screenshot() {
    return app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  }
  /// One more frame, and what it showed.
  std::shared_ptr<host::Texture> NextFrame() {
    app.Step();
    return Screenshot();
  }
  /// Writes the screen to $MOCHI_RENDER_DUMP/<name>.png when that folder is set.
  void Dump(const std::string& name) {
    if (const char* dir = std::getenv("MOCHI_RENDER_DUMP")) {
      std::filesystem::create_directories(dir);
      host::SavePngFile(*Screenshot(), std::filesystem::path(dir) / (name + ".png"));
    }
  }

  const host::Console& Log() { return app.engine.Console(); }
};

}  // namespace mochi::test
