#include <gtest/gtest.h>

#include <string>

#include "host/core/Handlers.h"
#include "host/os/Input.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Pick.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "support/SceneFixture.h"

namespace {

using Kind = host::Picked::Kind;

/// Answers the world pointer calls and writes them down.
class Pointer : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnMouseDown", &Pointer::Down), host::On("OnMouseUp", &Pointer::Up),
                 host::On("OnMouseUpAsButton", &Pointer::UpAsButton))
  void Down() { log += "down "; }
  void Up() { log += "up "; }
  void UpAsButton() { log += "click "; }
  std::string log;
};

// An orthographic main camera over a 1080 x 1920 screen (192 pixels a unit), a button on an
// overlay canvas over world (-2, 2), and under it and elsewhere shapes and boxes:
//   (-2,  2) button, over a shape with a pointer handler, over a box
//   (-2, -2) a shape with a pointer handler, over a box
//   ( 2,  2) a trigger area (a shape nobody answers)
//   ( 2, -2) a box
//   ( 0, -4) nothing
struct Stage : mochi::test::SceneFixture {
  host::Button* button = nullptr;
  Pointer* underButton = nullptr;
  Pointer* handled = nullptr;
  int clicks = 0;

  Stage() {
    Build([&] {
      AddMainCamera();
      host::GameObject& canvas = host::CreateCanvas(app.engine);
      host::GameObject& b = host::CreateUiElement(app.engine, "Button", canvas);
      b.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {-384.0f, 384.0f}, {200, 200});
      b.AddComponent<host::Image>();
      button = &b.AddComponent<host::Button>();
      button->onClick.Add([this] { ++clicks; });
      underButton = &Shape("UnderButton", {-2, 2}).AddComponent<Pointer>();
      Box("BoxUnderButton", {-2, 2, 1});
      handled = &Shape("Handled", {-2, -2}).AddComponent<Pointer>();
      Box("BoxUnderShape", {-2, -2, 1});
      Shape("Area", {2, 2});
      Box("Box", {2, -2, 0});
    });
    app.Step();
  }
  host::GameObject& Shape(const char* name, glm::vec2 at) {
    host::GameObject& o = app.engine.CreateObject(name);
    o.transform.localPosition = {at, 0.0f};
    o.AddComponent<host::BoxCollider2D>().isTrigger = true;
    return o;
  }
  void Box(const char* name, glm::vec3 at) {
    host::GameObject& o = app.engine.CreateObject(name);
    o.transform.localPosition = at;
    o.AddComponent<host::BoxCollider>();
  }
};

}  // namespace

TEST(Pick, UiThenShapesThenBoxesAndOnlyWhatAHandlerTookIsClaimed) {
  struct Case {
    glm::vec2 world;
    Kind kind;
    const char* object;  // null for nothing
    bool claimed;        // the finger, from the frame it goes down to the frame it ends
    int clicks;          // the button's, after the tap
    const char* underButtonLog;
    const char* handledLog;
  };
  const Case cases[] = {
      {{-2, 2}, Kind::Ui, "Button", true, 1, "", ""},
      {{-2, -2}, Kind::Shape, "Handled", true, 0, "", "down up click "},
      {{2, 2}, Kind::Shape, "Area", false, 0, "", ""},
      {{2, -2}, Kind::Box, "Box", false, 0, "", ""},
      {{0, -4}, Kind::Nothing, nullptr, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    Stage stage;
    const glm::vec2 at = stage.TouchPoint({c.world, 0.0f});
    SCOPED_TRACE(c.object ? c.object : "nothing");
    const host::Picked picked = host::Pick(stage.app.engine, at);
    EXPECT_EQ(picked.kind, c.kind);
    if (c.object) {
      ASSERT_TRUE(picked.Object());
      EXPECT_EQ(picked.Object()->Name(), c.object);
    } else {
      EXPECT_FALSE(picked.Object());
    }
    if (c.kind == Kind::Box) {
      EXPECT_NEAR(picked.box.distance, 9.2f, 1e-3f);  // from the near plane to the box's face
    }
    const host::Input& input = stage.app.engine.Input();
    stage.app.platform.touches.Down(0, at);
    stage.app.Step();
    EXPECT_EQ(input.FindUnclaimedTouch(0) == nullptr, c.claimed);
    EXPECT_EQ(input.UnclaimedTouches().size(), c.claimed ? 0u : 1u);
    stage.app.platform.touches.Up(0, at);
    stage.app.Step();
    ASSERT_TRUE(input.FindTouch(0));
    EXPECT_EQ(input.FindTouch(0)->phase, host::TouchPhase::Ended);
    EXPECT_EQ(input.FindUnclaimedTouch(0) == nullptr, c.claimed);
    EXPECT_EQ(stage.clicks, c.clicks);
    EXPECT_EQ(stage.underButton->log, c.underButtonLog);
    EXPECT_EQ(stage.handled->log, c.handledLog);
  }
}

TEST(Pick, APerspectiveViewMeetsShapesOnTheWorldPlaneForPressAndRelease) {
  mochi::test::SceneFixture scene;
  Pointer* pointer = nullptr;
  scene.Build([&] {
    host::Camera& camera = scene.AddMainCamera();
    camera.orthographic = false;
    host::GameObject& o = scene.app.engine.CreateObject("Shape");
    o.transform.localPosition = {1.5f, 1.0f, 0.0f};
    o.AddComponent<host::BoxCollider2D>().size = {0.5f, 0.5f};
    pointer = &o.AddComponent<Pointer>();
  });
  scene.app.Step();
  const glm::vec2 at = scene.TouchPoint({1.5f, 1.0f, 0.0f});
  // Seen through a perspective view, the shape lies far from the ray's start on the near plane.
  EXPECT_EQ(host::Pick(scene.app.engine, at).kind, Kind::Shape);
  EXPECT_EQ(host::Pick(scene.app.engine, at + glm::vec2(0, 200)).kind, Kind::Nothing);
  scene.Tap(at);
  EXPECT_EQ(pointer->log, "down up click ");
}
