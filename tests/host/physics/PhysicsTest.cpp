#include <gtest/gtest.h>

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
