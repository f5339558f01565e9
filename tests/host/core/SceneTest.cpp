// Scenes by name: replacement at the end of the frame, asynchronous loads, unknown names, what a
// scene reads ahead, and no picture of a scene drawn before its components started.

#include <gtest/gtest.h>

#include "host/image/Texture.h"
#include "host/os/RenderDevice.h"
#include "host/render/RenderSystem.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

namespace {
void Room(host::Engine& e, const char* name) {
  e.CreateObject(name);
}

/// Switches its object off when it starts, as a curtain that a reloaded scene does without.
class HidesAtStart : public host::Component {
 public:
  void Start() override { Object().SetActive(false); }
};

/// A red picture over the whole screen that hides itself when it starts.
host::GameObject& HiddenCover(host::Engine& e, host::GameObject& canvas, const char* name) {
  host::GameObject& cover = host::CreateUiElement(e, name, canvas);
  cover.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {5000, 5000});
  cover.AddComponent<host::Image>().color = {1, 0, 0, 1};
  cover.AddComponent<HidesAtStart>();
  return cover;
}

/// On its third update, makes another such cover in the middle of a frame.
class CoverMaker : public host::Component {
 public:
  void Update() override {
    if (++updates_ != 3) return;
    GetEngine().Instantiate(
        [](host::Engine& e, host::GameObject* under) -> host::GameObject& {
          return HiddenCover(e, *under, "Made later");
        },
        &Object());
  }

 private:
  int updates_ = 0;
};

/// A blue room under a red cover that its start step takes away.
void CoveredRoom(host::Engine& e) {
  host::GameObject& cam = e.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform.localPosition = {0, 0, -10};
  cam.AddComponent<host::Camera>().backgroundColor = {0, 0, 1, 1};
  host::GameObject& canvas = host::CreateCanvas(e, "Canvas");
  HiddenCover(e, canvas, "Cover");
  canvas.AddComponent<CoverMaker>();
}

/// How many pixels of the screen as last drawn are of `colour`.
int Pixels(platform::headless::HeadlessApp& app, glm::u8vec4 colour) {
  const auto screen = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGBA8);
  int n = 0;
  for (int y = 0; y < screen->Height(); ++y) {
    for (int x = 0; x < screen->Width(); ++x) n += screen->At(x, y) == colour;
  }
  return n;
}
}  // namespace

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  HeadlessApp app;
  auto& scenes = app.engine.Scenes();
  scenes.Register("A", [](host::Engine& e) { Room(e, "a-root"); });
  scenes.Register("B", [](host::Engine& e) { Room(e, "b-root"); });
  auto& keeper = app.engine.CreateObject("keeper");
  // Exempts the object from the teardown at each scene change; it has to outlast both loads below.
  app.engine.KeepAcrossScenes(keeper);
  ASSERT_TRUE(scenes.LoadScene("A"));
  // LoadScene returns true for a registered name but builds nothing yet.
  EXPECT_EQ(app.engine.Find("a-root"), nullptr);
  app.Step();
  EXPECT_NE(app.engine.Find("a-root"), nullptr);
  EXPECT_EQ(scenes.ActiveSceneName(), "A");
  scenes.LoadScene("B");
  EXPECT_NE(app.engine.Find("a-root"), nullptr);  // still there this frame
  app.Step();
  EXPECT_EQ(app.engine.Find("a-root"), nullptr);
  EXPECT_NE(app.engine.Find("b-root"), nullptr);
  EXPECT_NE(app.engine.Find("keeper"), nullptr);
}

TEST(Scenes, AnUnknownNameIsLoggedAndChangesNothing) {
  HeadlessApp app;
  app.engine.Scenes().Register("A", [](host::Engine& e) { Room(e, "a-root"); });
  app.engine.Scenes().LoadScene("A");
  app.Step();
  EXPECT_FALSE(app.engine.Scenes().LoadScene("Nowhere"));
  // An unknown name gives no handle at all, so callers must test for null before polling.
  EXPECT_EQ(app.engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  // Gives a wrongly queued load the chance to run before the old scene is checked.
  app.Step();
  EXPECT_TRUE(app.engine.Console().ContainsError("Nowhere"));
  EXPECT_NE(app.engine.Find("a-root"), nullptr);
  EXPECT_EQ(app.engine.Scenes().ActiveSceneName(), "A");
}

TEST(Scenes, AsyncLoadIsPolledAndWaitsForActivation) {
  HeadlessApp app;
  app.engine.Scenes().Register("A", [](host::Engine& e) { Room(e, "a-root"); });
  auto load = app.engine.Scenes().LoadSceneAsync("A");
  ASSERT_NE(load, nullptr);
  // Holds the load short of the switch. Progress then stays at 0.9 and IsDone at false for as many
  // frames as pass, and the first step after the flag is set again builds the scene.
  load->allowSceneActivation = false;
  app.RunFrames(3);
  EXPECT_FALSE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(app.engine.Find("a-root"), nullptr);
  load->allowSceneActivation = true;
  app.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_NE(app.engine.Find("a-root"), nullptr);
}

TEST(Scenes, AReadAheadRunsWhereAChangeTowardItsSceneBeginsAndOnlyThere) {
  HeadlessApp app;
  auto& scenes = app.engine.Scenes();
  int read = 0;
  host::Engine* with = nullptr;
  scenes.Register("Room", [](host::Engine& e) { Room(e, "room-root"); });
  scenes.RegisterReadAhead("Room", [&](host::Engine& e) {
    ++read;
    with = &e;
  });
  scenes.LoadScene("Room");
  app.Step();
  EXPECT_EQ(read, 0);  // a load by itself reads nothing ahead
  scenes.ReadAhead("Room");
  EXPECT_EQ(read, 1);
  EXPECT_EQ(with, &app.engine);
  scenes.ReadAhead("Elsewhere");  // no read-ahead, no scene: nothing
  EXPECT_EQ(read, 1);
  EXPECT_FALSE(app.engine.Console().ContainsError("Elsewhere"));
}

TEST(Scenes, NothingIsDrawnBeforeItsStartStepFirstReloadedAndMadeLater) {
  HeadlessApp app;
  app.platform.os.screen = {108, 192, 420.0f, 192};
  const glm::u8vec4 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  app.engine.Scenes().Register("Covered", CoveredRoom);
  app.engine.Scenes().LoadScene("Covered");
  const auto& render = app.engine.Service<host::RenderSystem>();
  for (int load = 0; load < 2; ++load) {  // the first load, then the scene loaded again
    const std::uint64_t drawn = render.FramesDrawn();
    for (int frame = 0; frame < 5; ++frame) {
      app.Step();
      EXPECT_EQ(render.FramesDrawn(), drawn + frame + 1);
      EXPECT_EQ(Pixels(app, red), 0) << "load " << load << ", frame " << frame;
      EXPECT_EQ(Pixels(app, blue), 108 * 192) << "load " << load << ", frame " << frame;
    }
    ASSERT_NE(app.engine.FindByName("Made later"), nullptr);
    app.engine.Scenes().LoadScene("Covered");
  }
}
