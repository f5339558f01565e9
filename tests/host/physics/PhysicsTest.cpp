#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Physics2D.h"
#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"

TEST(Physics, RayFromTheCameraHitsTheNearestVolume) {
  platform::headless::HeadlessApp app;
  auto& cameraObject = app.engine.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform.localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<host::Camera>();
  camera.orthographicSize = 5.0f;

  auto& back = app.engine.CreateObject("Back").AddComponent<host::BoxCollider>();
  back.Object().transform.localPosition = {0, 0, 2};
  back.size = {4, 4, 1};
  auto& front = app.engine.CreateObject("Front").AddComponent<host::BoxCollider>();
  front.size = {1, 1, 1};
  auto& turned = app.engine.CreateObject("Turned").AddComponent<host::BoxCollider>();
  turned.Object().transform.localPosition = {3, 0, 0};
  turned.Object().transform.SetLocalAngleZ(45.0f);
  turned.size = {1, 1, 1};

  const glm::vec2 centre = camera.PixelSize() * 0.5f;
  host::RaycastHit hit;
  ASSERT_TRUE(host::Physics::Raycast(app.engine, camera.ScreenPointToRay(centre), hit));
  EXPECT_EQ(hit.collider, &front);
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);

  // 1.5 units right of centre: outside the front box, inside the back one.
  const float pxPerUnit = camera.PixelSize().y / 10.0f;
  ASSERT_TRUE(host::Physics::Raycast(
      app.engine, camera.ScreenPointToRay(centre + glm::vec2(1.5f * pxPerUnit, 0)), hit));
  EXPECT_EQ(hit.collider, &back);

  // The turned box reaches ±0.707 along x around x = 3: 3.65 hits, 3.75 misses.
  EXPECT_TRUE(host::Physics::Raycast(
      app.engine, camera.ScreenPointToRay(centre + glm::vec2(3.65f * pxPerUnit, 0)), hit));
  EXPECT_EQ(hit.collider, &turned);
  EXPECT_FALSE(host::Physics::Raycast(
      app.engine, camera.ScreenPointToRay(centre + glm::vec2(3.75f * pxPerUnit, 0)), hit));

  front.Object().SetActive(false);
  back.layer = 2;  // ignored by default
  EXPECT_FALSE(host::Physics::Raycast(app.engine, camera.ScreenPointToRay(centre), hit));
  EXPECT_TRUE(host::Physics::Raycast(app.engine, camera.ScreenPointToRay(centre), hit,
                                     std::numeric_limits<float>::infinity(), ~0u));
  EXPECT_FALSE(host::Physics::Raycast(app.engine, camera.ScreenPointToRay(centre), hit, 5.0f, ~0u));
}

TEST(Physics2DShapes, AShapeFlattenedAlongZStillAnswersForItsPoints) {
  platform::headless::HeadlessApp app;
  host::BoxCollider2D* box = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = app.engine.CreateObject("Piece");
    o.transform.localPosition = {1.0f, 2.0f, 0.0f};
    o.transform.localScale = {2.0f, 1.0f, 0.0f};  // a 2D piece at full size, flat along z
    box = &o.AddComponent<host::BoxCollider2D>();
  });
  app.Step();
  EXPECT_TRUE(box->OverlapPoint({1.9f, 2.4f}));
  EXPECT_FALSE(box->OverlapPoint({2.1f, 2.0f}));
  EXPECT_EQ(app.engine.Service<host::Physics2D>().ObjectAt({0.2f, 1.6f}), &box->Object());
}

namespace {

// Records the 3D trigger calls its object hears, with the other box's object name.
class TriggerLog : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnTriggerEnter", &TriggerLog::Enter),
                 host::On("OnTriggerStay", &TriggerLog::Stay),
                 host::On("OnTriggerExit", &TriggerLog::Exit))
  std::vector<std::string> calls;
  /// Switches this box's partner off on the first entry (as a caught piece disables its shapes).
  host::BoxCollider* disableOnEnter = nullptr;
  void Enter() {
    Note("enter");
    if (disableOnEnter) disableOnEnter->SetEnabled(false);
  }
  void Stay() { Note("stay"); }
  void Exit() { Note("exit"); }

 private:
  void Note(const std::string& what) {
    const host::Physics3D::Contact& c = host::Physics3D::CurrentContact();
    calls.push_back(what + " " + (c.other ? c.other->Object().Name() : std::string("-")));
  }
};

host::BoxCollider& Box(host::Engine& engine, const std::string& name, glm::vec3 at,
                       glm::vec3 size) {
  host::GameObject& o = engine.CreateObject(name);
  o.transform.localPosition = at;
  auto& box = o.AddComponent<host::BoxCollider>();
  box.size = size;
  return box;
}

}  // namespace

TEST(Physics3DTriggers, BoxesHearEnterStayAndExitWithTheOtherBox) {
  platform::headless::HeadlessApp app;
  host::BoxCollider *cone = nullptr, *heart = nullptr;
  TriggerLog* log = nullptr;
  app.engine.Build([&] {
    cone = &Box(app.engine, "Cone", {0, 0, 0}, {1, 1, 0.2f});
    log = &cone->Object().AddComponent<TriggerLog>();
    heart = &Box(app.engine, "Heart", {0, 0, 2}, {0.5f, 0.5f, 0.5f});
  });
  app.Step();
  EXPECT_TRUE(log->calls.empty());
  heart->Object().transform.localPosition.z = 0.35f;  // faces touch: 0.1 + 0.25
  app.Step();
  app.Step();
  heart->Object().transform.localPosition.z = -2.0f;
  app.Step();
  app.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Heart", "stay Heart", "exit Heart"}));

  // A box switched on while the other is inside enters then; switched off, the other leaves.
  log->calls.clear();
  heart->Object().transform.localPosition.z = 0.0f;
  cone->SetEnabled(false);
  app.Step();
  EXPECT_TRUE(log->calls.empty());
  cone->SetEnabled(true);
  app.Step();
  heart->SetEnabled(false);
  app.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Heart", "exit Heart"}));

  // Two boxes that are not triggers do not report.
  log->calls.clear();
  heart->SetEnabled(true);
  cone->isTrigger = heart->isTrigger = false;
  app.Step();
  EXPECT_TRUE(log->calls.empty());
}

TEST(Physics3DTriggers, TurnedBoxesOverlapByTheirTrueShape) {
  platform::headless::HeadlessApp app;
  host::BoxCollider *a = nullptr, *b = nullptr;
  app.engine.Build([&] {
    a = &Box(app.engine, "A", {0, 0, 0}, {1, 1, 1});
    b = &Box(app.engine, "B", {0, 0, 0}, {1, 1, 1});
  });
  // Turned 45° about y, B reaches 0.707 along x: its corner meets A from 1.2 but not 1.25 away,
  // though the boxes' upright bounds would overlap at both.
  b->Object().transform.localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  b->Object().transform.localPosition = {1.2f, 0, 0};
  EXPECT_TRUE(host::Overlaps(*a, *b));
  b->Object().transform.localPosition = {1.25f, 0, 0};
  EXPECT_FALSE(host::Overlaps(*a, *b));
  // Turned 45° about z, apart along the diagonal: A reaches 0.707 that way and B 0.5, so they
  // part beyond 1.207 ÷ √2 = 0.854 on each axis, well inside their upright bounds (1.207).
  b->Object().transform.localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
  b->Object().transform.localPosition = {0.83f, 0.83f, 0};
  EXPECT_TRUE(host::Overlaps(*a, *b));
  b->Object().transform.localPosition = {0.88f, 0.88f, 0};
  EXPECT_FALSE(host::Overlaps(*a, *b));
  // Scale is part of the shape.
  a->Object().transform.localRotation = b->Object().transform.localRotation = glm::quat(1, 0, 0, 0);
  b->Object().transform.localPosition = {0, 0, 2.0f};
  EXPECT_FALSE(host::Overlaps(*a, *b));
  b->Object().transform.localScale = {1, 1, 3};
  EXPECT_TRUE(host::Overlaps(*a, *b));
}

TEST(Physics3DTriggers, AShapeSwitchedOffByAnEarlierCallOfThePassHearsNothingMore) {
  platform::headless::HeadlessApp app;
  host::BoxCollider *cone = nullptr, *front = nullptr, *back = nullptr;
  TriggerLog* log = nullptr;
  app.engine.Build([&] {
    cone = &Box(app.engine, "Cone", {0, 0, 0}, {1, 1, 1});
    log = &cone->Object().AddComponent<TriggerLog>();
    front = &Box(app.engine, "Front", {0, 0, -0.3f}, {0.5f, 0.5f, 0.5f});
    back = &Box(app.engine, "Back", {0, 0, 0.3f}, {0.5f, 0.5f, 0.5f});
  });
  log->disableOnEnter = back;  // the first entry switches the second shape off
  app.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Front"}));
}
