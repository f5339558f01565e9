// Scenes by name: replacement at the end of the frame, asynchronous loads, unknown names, what a
// scene reads ahead.

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

namespace {
void Room(host::Engine& e, const char* name) {
  e.CreateObject(name);
}
}  // namespace

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  HeadlessApp app;
  auto& scenes = app.engine.Scenes();
  scenes.Register("A", [](host::Engine& e) { Room(e, "a-root"); });
  scenes.Register("B", [](host::Engine& e) { Room(e, "b-root"); });
  auto& keeper = app.engine.CreateObject("keeper");
  app.engine.KeepAcrossScenes(keeper);
  ASSERT_TRUE(scenes.LoadScene("A"));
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
  EXPECT_EQ(app.engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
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
