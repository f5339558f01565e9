// Touch phases from scripted fingers, and camera rays through screen points.

#include <gtest/gtest.h>

#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"

using host::TouchPhase;
using platform::headless::HeadlessApp;

TEST(Input, FingersReportTheirPhasesFrameByFrame) {
  HeadlessApp app;
  auto& fingers = app.platform.touches;
  // Runs one frame and lists the phases it shows, in the order of the touch list. Each call
  // therefore uses up a frame, and the expectations below depend on their order.
  auto phases = [&] {
    app.Step();
    std::vector<TouchPhase> out;
    for (const auto& t : app.engine.Input().Touches()) out.push_back(t.phase);
    return out;
  };
  fingers.Down(0, {100, 200});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  // A finger that stays down without moving is still reported in each frame.
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
  fingers.Move(0, {110, 200});
  fingers.Down(1, {500, 500});
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Began}));
  // The delta is the movement since the previous frame: from x = 100 to 110.
  EXPECT_EQ(app.engine.Input().FindTouch(0)->deltaPosition, glm::vec2(10, 0));
  fingers.Up(0, {110, 200});
  fingers.Cancel(1);
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Canceled}));
  // Ended and canceled touches are listed for one frame and then leave the list.
  EXPECT_TRUE(phases().empty());
  // Down and up within one frame still reports both phases.
  fingers.Down(2, {1, 1});
  fingers.Up(2, {1, 1});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Ended});
}

TEST(Input, KeysReachOneFrame) {
  HeadlessApp app;
  app.platform.PressBack();
  app.platform.PressLetter('w');
  app.Step();
  EXPECT_TRUE(app.engine.Input().BackPressed());
  EXPECT_TRUE(app.engine.Input().LetterPressed('w'));
  // Without a new press, the next frame clears the key.
  app.Step();
  EXPECT_FALSE(app.engine.Input().BackPressed());
}

TEST(Camera, OrthographicAndPerspectiveRaysMatchTheirScreenPoints) {
  HeadlessApp app;
  app.platform.os.screen = {1080, 1920, 420.0f, 1920};
  auto& obj = app.engine.CreateObject("cam");
  obj.transform.localPosition = {0.0f, 1.0f, -10.0f};
  auto& cam = obj.AddComponent<host::Camera>();
  cam.orthographicSize = 8.0f;
  host::Ray centre = cam.ScreenPointToRay({540.0f, 960.0f});
  EXPECT_NEAR(centre.origin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.origin.y, 1.0f, 1e-4f);
  EXPECT_NEAR(centre.direction.z, 1.0f, 1e-6f);
  // A size of 8 is half the visible height, so half the width is 8 x 1080 / 1920 = 4.5. The top
  // right corner thus lies at x = 4.5 and y = 1 + 8 = 9, and depth 10 from z = -10 gives z = 0.
  glm::vec3 top = cam.ScreenToWorldPoint({1080.0f, 1920.0f, 10.0f});
  EXPECT_NEAR(top.x, 4.5f, 1e-4f);
  EXPECT_NEAR(top.y, 9.0f, 1e-4f);
  EXPECT_NEAR(top.z, 0.0f, 1e-4f);
  cam.orthographic = false;
  for (glm::vec2 px : {glm::vec2(100, 1800), glm::vec2(540, 960), glm::vec2(1000, 50)}) {
    // The third component is the depth in front of the camera, and it must survive the way to the
    // world and back.
    glm::vec3 world = cam.ScreenToWorldPoint({px, 7.0f});
    glm::vec3 back = cam.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, px.x, 1e-2f);
    EXPECT_NEAR(back.y, px.y, 1e-2f);
    EXPECT_NEAR(back.z, 7.0f, 1e-4f);
    host::Ray ray = cam.ScreenPointToRay(px);
    // Going along the ray by the point's distance from its origin must land on that same point.
    glm::vec3 onRay = ray.At(glm::length(world - ray.origin));
    EXPECT_NEAR(glm::length(onRay - world), 0.0f, 1e-3f);
  }
}
