// The music room at phone, tall-phone and tablet shapes under its top banner: the back button,
// the five song buttons and the whole piano on the screen and clear of the banner, none over
// another, and the note particles never flying into the song buttons' row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/TalkingUtils.h"
#include "host/image/Texture.h"
#include "music/Activa_Notas.h"
#include "music/MusicScene.h"
#include "platform/headless/SceneQuery.h"
#include "support/FixedBanner.h"
#include "support/SceneFixture.h"

namespace mochi::test {
namespace {

// Opens the music scene in three screen shapes and measures it from outside, by its elements'
// rectangles and by the pixels it draws. Room's constructor puts the banner and the advertising
// settings in place before it loads the scene, then lets the curtain finish before a test reads
// anything. Both tests build a new Room for each shape, so no scene is carried from one shape to
// the next. Boxes are x, y, width and height, with y counted downward from the top.
struct Shape {
  int width, height, strip;
};
constexpr Shape kShapes[] = {{1080, 1920, 0}, {1080, 2400, 120}, {1536, 2048, 0}};

/// The music room at `shape` under a top banner of the smart banner's height, curtain open.
struct Room {
  explicit Room(Shape shape) : scene(shape.width, shape.height) {
    // The whole display is taller than the scene's screen by the strip: 2400 + 120 = 2520 in the
    // second shape. This has to be set before the banner's height is worked out from the same
    // screen data.
    scene.app.platform.os.screen.fullDisplayHeight = shape.height + shape.strip;
    bannerPx = SmartBannerSizeToPixels(scene.app.platform.os.screen);
    banner = std::make_shared<FixedBanner>(true, bannerPx);
    // The callback holds its own share of the banner. Members are destroyed in reverse order, so
    // `banner` goes before `scene`, and the engine's callback must not be left with a dangling
    // reference.
    auto held = banner;
    AdsBanner::Use(scene.app.engine, [held]() -> AdsBanner& { return *held; });
    DataManager::Manager().adsConfig = ModelAdsConfig{.hasBanner = true};
    RegisterMusicScene(scene.app.engine.Scenes());
    scene.Load("Mochi_Music", 3);
    scene.app.RunSeconds(0.8);  // the curtain slides away
  }
  glm::vec4 Box(const std::string& path) {
    host::GameObject* o = scene.app.engine.Find(path);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a missing element gives an all-zero box.
    EXPECT_TRUE(o) << path;
    if (!o) return {};
    const auto e = platform::headless::InspectElement(scene.app.engine, *o);
    EXPECT_TRUE(e.hasRect) << path;
    return e.rect;
  }
  SceneFixture scene;
  int bannerPx = 0;
  std::shared_ptr<FixedBanner> banner;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: x 0 with width 100
// beside x 100 fails at 100 < 100.
bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

std::string Name(Shape s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " strip " +
         std::to_string(s.strip);
}

TEST(MusicLayout, ButtonsAndTheWholePianoLieOnTheScreenUnderTheBannerNoneOverAnother) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    Room room(shape);
    const float w = static_cast<float>(shape.width);
    const float h = static_cast<float>(shape.height);
    std::vector<std::string> buttons = {"Canvas/MainUI/BackButton"};
    for (int i = 1; i <= 5; ++i) buttons.push_back("Canvas/MainUI/SongButton" + std::to_string(i));
    for (const char* key : {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO 2"}) {
      buttons.push_back(std::string("Canvas/BottomUI/Key_") + key);
    }
    // Keep this entry last, since the overlap loop below leaves out the final box.
    buttons.push_back("Canvas/BottomUI");  // the piano itself
    std::vector<glm::vec4> boxes;
    for (const std::string& path : buttons) {
      const glm::vec4 b = room.Box(path);
      EXPECT_GE(b.x, 0.0f) << path;
      EXPECT_LE(b.x + b.z, w) << path;
      EXPECT_GE(b.y, static_cast<float>(room.bannerPx)) << path << " under the banner";
      EXPECT_LE(b.y + b.w, h) << path;
      boxes.push_back(b);
    }
    for (std::size_t a = 0; a + 1 < boxes.size(); ++a) {  // the piano holds the keys
      for (std::size_t b = a + 1; b + 1 < boxes.size(); ++b) {
        EXPECT_FALSE(Overlap(boxes[a], boxes[b])) << buttons[a] << " over " << buttons[b];
      }
    }
  }
}

TEST(MusicLayout, NoteParticlesStayBelowTheSongButtons) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    Room room(shape);
    float rowBottom = 0.0f;
    for (int i = 1; i <= 5; ++i) {
      const glm::vec4 b = room.Box("Canvas/MainUI/SongButton" + std::to_string(i));
      rowBottom = std::max(rowBottom, b.y + b.w);
    }
    const int rows = static_cast<int>(rowBottom) + 8;
    const std::shared_ptr<host::Texture> before = room.scene.NextFrame();
    auto* notes = room.scene.app.engine.FindComponent<Activa_Notas>();
    ASSERT_TRUE(notes);
    int worst = 0;
    for (int round = 0; round < 3; ++round) {  // each emitter fires a few notes
      notes->ActivarDO(), notes->ActivarRE(), notes->ActivarMI(), notes->ActivarFA();
      notes->ActivarSOL(), notes->ActivarLA(), notes->ActivarSI(), notes->ActivarDO_02();
      for (int frame = 0; frame < 90; frame += 3) {
        room.scene.app.RunFrames(3);
        const std::shared_ptr<host::Texture> now = room.scene.Screenshot();
        int changed = 0;
        for (int y = 0; y < rows; y += 2) {
          for (int x = 0; x < shape.width; x += 2) {
            // Widened to int first, as a difference of unsigned bytes would wrap round: 10 − 20
            // would become 246.
            const glm::ivec4 d = glm::abs(glm::ivec4(now->At(x, y)) - glm::ivec4(before->At(x, y)));
            // A channel may differ by up to 24 without counting, so 200 against 224 passes and 225
            // does not.
            changed += (d.r > 24 || d.g > 24 || d.b > 24) ? 1 : 0;
          }
        }
        // Keeps the largest count of any frame, so one bad frame fails the test even if later ones
        // match again.
        worst = std::max(worst, changed);
      }
    }
    EXPECT_EQ(worst, 0) << "pixels of the song buttons' row changed by flying notes";
    room.scene.Dump("music_notes_" + std::to_string(shape.width) + "x" +
                    std::to_string(shape.height));
  }
}

}  // namespace
}  // namespace mochi::test
