// Mochi's rig drawn: where Mochi stands in the room, its colours, its eye pictures swapped, the
// same picture at another screen size, and a missing sheet.
//
// MOCHI_RENDER_DUMP=<folder> writes the screens these tests look at as PNG files.
#include <gtest/gtest.h>

#include "character/MochiRig.h"
#include "support/SceneFixture.h"

namespace {

// A scene of the test's own with a main camera on a black background.
struct Scene : mochi::test::SceneFixture {
  explicit Scene(int w = 1080, int h = 1920) : SceneFixture(w, h) {
    Build([&] { AddMainCamera().backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f}; });
  }
  std::shared_ptr<host::Texture> Frame() { return NextFrame(); }
};

bool MochiPink(glm::u8vec4 c) {
  // Mochi's skins and blush: red high, clearly above green, blue above green.
  return c.r >= 225 && c.r >= c.g + 20 && c.b >= c.g;
}

}  // namespace

TEST(MochiRig, InTheHomeRoomMochiIsDrawnWhereMochiStands) {
  Scene scene;
  scene.AddSprite("Sprite/room", "room_home", {0, 0, 0});
  auto background = scene.Frame();

  host::GameObject& character = scene.app.engine.Instantiate(mochi::MochiPrefab());
  character.transform.localPosition = {0.0f, -2.5f, -1.0f};  // root 480 px below the centre
  EXPECT_EQ(character.ChildCount(), 7u);  // shadow, body, head, two arms, two legs
  // 27 pictures: the parts, eyes, mouths and the props Mochi wears.
  EXPECT_EQ(character.GetComponentsInChildren<host::SpriteRenderer>(true).size(), 27u);
  scene.app.Step();
  scene.Dump("mochi_in_room");
  auto frame = scene.Frame();
  ASSERT_TRUE(background && frame);

  // Mochi spans about 590 x 710 reference pixels above its root (x 540, y 1440 from the top).
  const glm::ivec2 root{540, 1440};
  const int left = root.x - 310, right = root.x + 310, top = root.y - 740, bottom = root.y + 60;
  int changedInside = 0, changedOutside = 0, pinkInside = 0, inside = 0;
  for (int y = 0; y < 1920; ++y) {
    for (int x = 0; x < 1080; ++x) {
      const bool in = x >= left && x < right && y >= top && y < bottom;
      const bool changed = frame->At(x, y) != background->At(x, y);
      if (in) {
        ++inside;
        changedInside += changed;
        pinkInside += MochiPink(frame->At(x, y));
      } else {
        changedOutside += changed;
      }
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, inside / 3);
  EXPECT_GT(pinkInside, inside / 4);
  // The forehead, the belly and a cheek are Mochi's colours; the wall beside Mochi is not.
  EXPECT_TRUE(MochiPink(frame->At(540, 780)));
  EXPECT_TRUE(MochiPink(frame->At(370, 1025)));
  EXPECT_FALSE(MochiPink(frame->At(100, 700)));
  EXPECT_EQ(frame->At(100, 700), background->At(100, 700));
  // The belly is cream, not skin.
  const glm::u8vec4 belly = frame->At(540, 1280);
  EXPECT_GT(belly.g, 225);

  // Closing the eyes swaps the eye pictures: the pupil's dark pixels go.
  auto* rig = character.GetComponent<mochi::MochiRig>();
  ASSERT_TRUE(rig);
  auto dark = [](const host::Texture& t) {
    int n = 0;
    for (int y = 910; y < 1030; ++y) {
      for (int x = 395; x < 485; ++x) n += t.At(x, y).r < 90;
    }
    return n;
  };
  const int openDark = dark(*frame);
  rig->SetEyes(mochi::MochiEyes::Closed);
  auto closed = scene.Frame();
  EXPECT_GT(openDark, 1000);
  EXPECT_LT(dark(*closed), openDark / 2);
}

TEST(MochiRig, AtHalfTheScreenMochiIsTheSamePictureHalved) {
  auto render = [](int w, int h) {
    Scene s(w, h);
    s.AddSprite("Sprite/room", "room_home", {0, 0, 0});
    s.app.engine.Instantiate(mochi::MochiPrefab()).transform.localPosition = {0, -2.5f, -1};
    return s.Frame();
  };
  auto a = render(1080, 1920);
  auto b = render(540, 960);
  ASSERT_EQ(b->Width(), 540);
  double error = 0.0;
  for (int y = 0; y < 960; y += 3) {
    for (int x = 0; x < 540; x += 3) {
      for (int c = 0; c < 3; ++c)
        error += std::abs(int(b->At(x, y)[c]) - int(a->At(2 * x, 2 * y)[c]));
    }
  }
  EXPECT_LT(error / (3.0 * 180 * 320), 12.0);
  EXPECT_TRUE(MochiPink(b->At(270, 390)));
}

TEST(MochiRig, AMissingSheetIsLoggedAndGivesAnEmptyRootThatDrawsNothing) {
  Scene scene;
  host::GameObject& character =
      scene.app.engine.Instantiate(mochi::MochiPrefab({"Sprite/nowhere"}));
  EXPECT_EQ(character.ChildCount(), 0u);
  EXPECT_TRUE(character.GetComponent<mochi::MochiRig>());
  EXPECT_TRUE(scene.Log().ContainsError("Sprite sheet Sprite/nowhere not found"));
  auto frame = scene.Frame();
  EXPECT_EQ(frame->At(540, 960), glm::u8vec4(0, 0, 0, 255));
}
