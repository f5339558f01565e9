// Keeping Mochi clear of a room's controls: its root moved just as far as a UI edge and a gap
// ask, above or below, no further than allowed, and not at all when it stands clear; and the
// head picture's top taken from the rig as its parts stand.
#include <gtest/gtest.h>

#include "character/MochiPlacement.h"
#include "character/MochiRig.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace {

// A 1080 x 1920 screen: the camera shows y -5 to 5 (192 pixels a unit); a strip spans canvas
// rows 300 to 500 from the bottom, so its bottom edge is at y -3.4375 and its top at -2.395833.
struct Room {
  Room() {
    scene.Build([&] {
      camera = &scene.AddMainCamera();
      camera->orthographicSize = 5.0f;
      host::GameObject& canvasObject = host::CreateCanvas(scene.app.engine, "Canvas");
      canvas = canvasObject.GetComponent<host::Canvas>();
      host::GameObject& o = scene.app.engine.CreateObject("Strip", &canvasObject);
      strip = &o.AddComponent<host::RectTransform>();
      strip->Place({0.5f, 0.0f}, {0.0f, 300.0f}, {1080.0f, 200.0f});
      mochi = &scene.app.engine.CreateObject("Mochi");
    });
    scene.app.Step();
  }
  mochi::test::SceneFixture scene;
  host::Camera* camera = nullptr;
  host::Canvas* canvas = nullptr;
  host::RectTransform* strip = nullptr;
  host::GameObject* mochi = nullptr;
};

}  // namespace

TEST(MochiPlacement, MovesJustAsFarAsTheEdgeAndTheGapAskNoFurtherThanAllowed) {
  using mochi::KeepSide;
  using mochi::UiEdge;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    UiEdge edge;
    KeepSide side;
    float feetY, height, gap, most, moved;
  };
  const Case cases[] = {
      {"feet below the top edge rise over it", UiEdge::Top, KeepSide::Above, -4.0f, 0.0f, 0.1f,
       kInf, -2.395833f + 0.1f + 4.0f},
      {"feet over the top edge stay", UiEdge::Top, KeepSide::Above, -1.0f, 0.0f, 0.1f, kInf, 0.0f},
      {"a head over the bottom edge sinks under it", UiEdge::Bottom, KeepSide::Below, -4.0f, 2.0f,
       0.08f, kInf, -(-2.0f - (-3.4375f - 0.08f))},
      {"but no further than allowed", UiEdge::Bottom, KeepSide::Below, -4.0f, 2.0f, 0.08f, 0.6f,
       -0.6f},
      {"a head under the bottom edge stays", UiEdge::Bottom, KeepSide::Below, -6.0f, 2.0f, 0.08f,
       kInf, 0.0f},
  };
  Room room;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    room.mochi->transform.localPosition = {0.0f, c.feetY, -1.0f};
    const mochi::ClearOfUi clear{room.strip, room.canvas, c.edge, c.side, c.height, c.gap, c.most};
    const float moved = mochi::KeepMochiClearOf(*room.mochi, *room.camera, clear);
    EXPECT_NEAR(moved, c.moved, 1e-4f);
    EXPECT_NEAR(room.mochi->transform.localPosition.y, c.feetY + c.moved, 1e-4f);
  }
  // Nothing to measure by: a perspective camera, or no element.
  room.mochi->transform.localPosition = {0.0f, -4.0f, -1.0f};
  room.camera->orthographic = false;
  EXPECT_EQ(mochi::KeepMochiClearOf(*room.mochi, *room.camera, {room.strip, room.canvas}), 0.0f);
  room.camera->orthographic = true;
  EXPECT_EQ(mochi::KeepMochiClearOf(*room.mochi, *room.camera, {nullptr, room.canvas}), 0.0f);
  EXPECT_EQ(room.mochi->transform.localPosition.y, -4.0f);
}

TEST(MochiPlacement, TheHeadTopFollowsTheRig) {
  mochi::test::SceneFixture scene;
  host::GameObject& character = scene.app.engine.Instantiate(mochi::MochiPrefab());
  character.transform.localPosition = {0.0f, -2.5f, -1.0f};
  const auto& rig = *character.GetComponent<mochi::MochiRig>();
  // At rest the head's pivot (its neck) is 294 reference pixels over the feet and its picture
  // reaches 95 % of its 480 pixels above that: 750 pixels, 192 to a unit.
  const float rest = mochi::MochiHeadTop(rig);
  EXPECT_NEAR(rest, 750.0f / 192.0f, 1e-3f);
  // A head lifted, and Mochi drawn larger, carry the top along.
  rig.Part("head")->transform.localPosition.y += 0.5f;
  EXPECT_NEAR(mochi::MochiHeadTop(rig), rest + 0.5f, 1e-3f);
  character.transform.localScale = {1.5f, 1.5f, 1.0f};
  EXPECT_NEAR(mochi::MochiHeadTop(rig), 1.5f * (rest + 0.5f), 1e-3f);
  // A rig without a head picture (its sheet missing) has no top.
  host::GameObject& bare = scene.app.engine.CreateObject("Bare");
  EXPECT_EQ(mochi::MochiHeadTop(bare.AddComponent<mochi::MochiRig>()), 0.0f);
}
