// The puzzle room on the headless platform: pieces dragged by a finger onto their slots or back,
// the finish, the arrows, the difficulties, the shuffle, the layout against the banner, and a
// scripted walk of the real app from the home scene and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "games/common/GameRandom.h"
#include "games/puzzle/ButtonControllerPuzzle.h"
#include "games/puzzle/PuzzleAudioManager.h"
#include "games/puzzle/PuzzleCut.h"
#include "games/puzzle/PuzzleGame.h"
#include "games/puzzle/PuzzleScene.h"
#include "games/puzzle/PuzzleUIController.h"
#include "games/puzzle/drag.h"
#include "games/puzzle/feedback.h"
#include "games/puzzle/reset.h"
#include "host/audio/AudioSource.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/world/ParticleSystem.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/SceneQuery.h"
#include "support/AppRun.h"
#include "support/AudioAnalysis.h"
#include "support/AudioFixtures.h"
#include "support/FixedBanner.h"
#include "support/SceneFixture.h"
#include "support/StandInScenes.h"
#include "support/TestFolder.h"

namespace mochi {
namespace {

namespace fs = std::filesystem;
using Sound = PuzzleAudioManager::PuzzleEvents;

/// Counts the PUZZLE_SOUND events by kind.
class SoundCounter : public host::Component {
 public:
  // The message name here and the Listen call in PuzzleRoom work together: without either one, no
  // sound would be counted.
  MOCHI_HANDLERS(host::On("PuzzleSound", &SoundCounter::Heard))
  void Heard(int id) { heard.push_back(static_cast<Sound>(id)); }
  // Counts over the whole history, which nothing clears. Tests that look at one action therefore
  // take the count before it and compare with that count plus one.
  int Count(Sound s) const { return static_cast<int>(std::count(heard.begin(), heard.end(), s)); }
  // In order of arrival. Ids are cast without a range check, so an id outside the enum is kept
  // here too.
  std::vector<Sound> heard;
};

// Loads the room, lets the curtain open and only then adds the counter, so sounds sent while the
// scene opens are not in the counts. A test that has to change the settings, the screen or the
// banner before the load uses SceneFixture directly instead.
struct PuzzleRoom : test::SceneFixture {
  PuzzleRoom(int w = 540, int h = 960) : SceneFixture(w, h) {
    // Has to come before Load. A full height above the window's height is taken as a strip kept by
    // the system and shrinks the container, as the banner test below shows.
    app.platform.os.screen.fullDisplayHeight = h;  // no strip kept by the system
    RegisterPuzzleScene(app.engine.Scenes());
    Load(kPuzzleScene, 3);
    app.RunFrames(60);  // the curtain has slid away
    host::GameObject& o = app.engine.CreateObject("Counter");
    counter = &o.AddComponent<SoundCounter>();
    EventManager::Manager().Listen(*counter, Evento::PUZZLE_SOUND);
    app.Step();
  }
  // The path must name an object in the scene. The expectation puts a wrong path into the test's
  // output but does not end the function, and the pointer is dereferenced either way.
  host::GameObject& Get(const std::string& path) {
    host::GameObject* o = app.engine.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Pieces are numbered from 1, and Piece n belongs to Slot n. Start points have numbers of their
  // own, with no such link to the pieces.
  drag& Piece(const std::string& puzzle, int n) {
    return *Get(puzzle + "/Piece" + std::to_string(n)).GetComponent<drag>();
  }
  /// Where a finger on `o` lands: the point a press reaches it, else its centre in the world.
  glm::vec2 At(const host::GameObject& o) {
    // Drop targets such as slots and start points go through here as well as pieces and buttons.
    // Where no press reaches the object, the projected centre still gives the finger a place to
    // go.
    const platform::headless::PressPoint p = platform::headless::FindPressPoint(app.engine, o);
    return p.found ? p.screen : TouchPoint(o.WorldPosition());
  }
  /// A finger from `from` to `to` over a few frames, lifted there.
  void DragFinger(glm::vec2 from, glm::vec2 to, int finger = 0) {
    // The press gets a frame of its own, so the piece is taken before the finger moves. Six equal
    // moves follow: from x 100 to x 400 they are at 150, 200, 250, 300, 350 and 400. The last one
    // is already the target, so the lift adds no movement. Eight frames in all.
    app.platform.touches.Down(finger, from);
    app.Step();
    for (int i = 1; i <= 6; ++i) {
      app.platform.touches.Move(finger, from + (to - from) * (static_cast<float>(i) / 6.0f));
      app.Step();
    }
    app.platform.touches.Up(finger, to);
    app.Step();
  }
  void DragTo(const std::string& puzzle, int piece, const std::string& target) {
    // Both points are worked out before the finger goes down, so the target is where it lay before
    // the drag. The target is named relative to the same puzzle.
    DragFinger(At(Get(puzzle + "/Piece" + std::to_string(piece))), At(Get(puzzle + "/" + target)));
  }
  SoundCounter* counter = nullptr;
};

// The puzzle on show once the scene has loaded, so its pieces can be dragged at once.
const std::string kMedium = "Contenedor/Medium/Puzzle1";
// Hidden after the load: the Easy button has to be pressed before a finger can reach its pieces.
const std::string kEasy = "Contenedor/Easy/Puzzle1";

TEST(PuzzleRoomTest, ADroppedPieceSnapsIntoItsOwnSlotAndAnywhereElseFliesBack) {
  PuzzleRoom room;
  drag& piece = room.Piece(kMedium, 1);
  // Copied before the first drag. It is compared with pos_awal, the point a refused piece returns
  // to, and later with where the piece really ends up.
  const glm::vec3 start = piece.Object().transform.localPosition;
  const float shuffled = room.Get(kMedium + "/Reset").GetComponent<reset>()->baseScale;
  EXPECT_EQ(piece.pos_awal, start);
  EXPECT_FLOAT_EQ(piece.Object().transform.localScale.x, shuffled);
  // The order matters, because the three drops share one piece. The refused drops (another piece's
  // slot, then a point on the tray) leave it at its start, and the accepted one comes last because
  // the tap and the drag after the loop need a placed piece.
  struct Case {
    const char* target;
    bool placed;
  } cases[] = {{"Slot5", false}, {"Point1", false}, {"Slot1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const int correct = room.counter->Count(Sound::PuzzleCorrect);
    const int incorrect = room.counter->Count(Sound::PuzzleIncorrect);
    room.DragTo(kMedium, 1, c.target);
    EXPECT_EQ(piece.on_tempel, c.placed);
    if (c.placed) {
      // Exact comparison is possible because the snap gives the piece the slot's own position, not
      // one near it.
      EXPECT_EQ(piece.Object().transform.localPosition,
                room.Get(kMedium + "/Slot1").transform.localPosition);
      // A placed piece has a z scale of 0, while a shuffled one has the base scale on all three
      // axes.
      EXPECT_EQ(piece.Object().transform.localScale, glm::vec3(1.0f, 1.0f, 0.0f));
      EXPECT_EQ(room.counter->Count(Sound::PuzzleCorrect), correct + 1);
    } else {
      EXPECT_EQ(piece.Object().transform.localPosition, start);
      EXPECT_FLOAT_EQ(piece.Object().transform.localScale.x, shuffled);
      EXPECT_EQ(room.counter->Count(Sound::PuzzleIncorrect), incorrect + 1);
    }
  }
  // A tap on the placed piece: the pick sound, then the snap again (it still covers its slot).
  const int picks = room.counter->Count(Sound::PuzzlePick);
  // Press and lift happen at the same spot, so the tap is a pick followed by a drop on the piece's
  // own slot.
  room.Tap(room.At(piece.Object()));
  room.app.Step();
  EXPECT_EQ(room.counter->Count(Sound::PuzzlePick), picks + 1);
  EXPECT_TRUE(piece.on_tempel);
  // Dragged out of its slot onto the tray, it goes back to its start point.
  room.DragFinger(room.At(piece.Object()), room.At(room.Get(kMedium + "/Point10")));
  // Being placed is not final: a later drop elsewhere clears the flag and sends the piece to the
  // same start point as a first wrong drop would.
  EXPECT_FALSE(piece.on_tempel);
  EXPECT_EQ(piece.Object().transform.localPosition, start);
}

TEST(PuzzleRoomTest, APieceFollowsTheFingerThatTookItAndASecondFingerDoesNotStealIt) {
  PuzzleRoom room;
  drag& first = room.Piece(kMedium, 1);
  drag& second = room.Piece(kMedium, 2);
  const glm::vec3 secondStart = second.Object().transform.localPosition;
  auto& touches = room.app.platform.touches;
  // The finger that takes the piece has id 1 and the intruder id 0. With the ids the other way
  // round, a piece that simply followed finger 0 would pass this test.
  touches.Down(1, room.At(first.Object()));  // the piece is taken by finger 1
  room.app.Step();
  touches.Down(0, room.At(second.Object()));  // another finger on another piece
  room.app.Step();
  const glm::vec2 slot = room.At(room.Get(kMedium + "/Slot1"));
  for (int i = 0; i < 4; ++i) {
    // Both fingers move in the same frame, towards different slots, so the piece's place tells
    // which of the two it follows.
    touches.Move(1, slot);
    touches.Move(0, room.At(room.Get(kMedium + "/Slot2")));
    room.app.Step();
  }
  EXPECT_NEAR(room.At(first.Object()).x, slot.x, 1.0f);
  // While held, the piece lies at the drag depth, not at the depth of its start point.
  EXPECT_NEAR(first.Object().WorldPosition().z, drag::kDragZ, 1e-4f);
  EXPECT_EQ(second.Object().transform.localPosition, secondStart);  // untouched
  // Finger 0 is lifted over Slot1, exactly where the first piece is being held. If any finger's
  // lift counted as the drop, the piece would snap in here and the check after the next frame
  // would fail.
  touches.Up(0, slot);
  room.app.Step();
  EXPECT_FALSE(first.on_tempel);  // lifting the other finger drops nothing
  touches.Up(1, slot);
  room.app.Step();
  EXPECT_TRUE(first.on_tempel);
  // The second piece was never taken, so the lift of finger 0 places nothing either.
  EXPECT_FALSE(second.on_tempel);
}

TEST(PuzzleRoomTest, EveryPieceInPlaceShowsTheFaceAndConfettiWithOneFinishingSound) {
  PuzzleRoom room;
  // Until this press the easy group is inactive. It has four pieces, which makes it the shortest
  // puzzle to finish.
  room.Tap(room.At(room.Get("Canvas/MainUi/Easy")));
  room.app.Step();
  feedback& watcher = *room.Get(kEasy).GetComponent<feedback>();
  host::GameObject& face = room.Get(kEasy + "/Smile");
  auto& confetti = *room.Get(kEasy + "/Confetti").GetComponent<host::ParticleSystem>();
  for (int n = 1; n <= 4; ++n) {
    // Looked at before each drop, so with 0, 1, 2 and 3 pieces in place: the face must not show
    // before the fourth.
    EXPECT_FALSE(face.ActiveSelf()) << n;
    room.DragTo(kEasy, n, "Slot" + std::to_string(n));
  }
  // Time for the finish to run and, just as much, for a finishing sound repeated frame after frame
  // to show up in the count below.
  room.app.RunFrames(30);
  EXPECT_TRUE(watcher.selesai && watcher.terminado && watcher.isShowed);
  EXPECT_TRUE(face.ActiveSelf());
  EXPECT_EQ(room.counter->Count(Sound::PuzzleFinish), 1);
  EXPECT_GE(confetti.Plays(), 1);
  // Away with the arrows and back: the sound and the confetti once more, still once.
  const int plays = confetti.Plays();
  // Next hides the finished puzzle and prev shows it again. The celebration runs once per showing,
  // so the count goes from 1 to 2 and stays there over the ten frames that follow.
  room.Tap(room.At(room.Get("Contenedor/next")));
  room.Tap(room.At(room.Get("Contenedor/prev")));
  room.app.RunFrames(10);
  EXPECT_EQ(room.counter->Count(Sound::PuzzleFinish), 2);
  EXPECT_EQ(confetti.Plays(), plays + 1);
  // The reset button shuffles again: face gone, nothing placed, every piece on its own point.
  room.Tap(room.At(room.Get(kEasy + "/Reset")));
  room.app.Step();
  EXPECT_FALSE(face.ActiveSelf());
  // All three flags must fall together with the face, so that the shuffled puzzle starts as an
  // unfinished one.
  EXPECT_FALSE(watcher.selesai || watcher.terminado || watcher.isShowed);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(room.Piece(kEasy, n).on_tempel);
}

TEST(PuzzleRoomTest, ArrowsWrapWithinTheGroupAndTheIndexIsKeptAcrossDifficulties) {
  PuzzleRoom room;
  auto& shower = *room.Get("PuzzleGame").GetComponent<ButtonControllerPuzzle>();
  // Joins the names of all active puzzles in the group. Two on show at once would give
  // "Puzzle1Puzzle2" and none an empty string, so comparing with a single name also proves that
  // exactly one is on.
  auto shown = [&](const std::string& group) {
    std::string on;
    host::GameObject& g = room.Get("Contenedor/" + group);
    for (std::size_t i = 0; i < g.ChildCount(); ++i) {
      if (g.Child(i)->ActiveSelf()) on += g.Child(i)->Name();
    }
    return on;
  };
  EXPECT_EQ(shown("Medium"), "Puzzle1");
  EXPECT_FALSE(room.Get("Contenedor/Easy").ActiveSelf());
  EXPECT_FALSE(room.Get("Contenedor/Hard").ActiveSelf());
  // The rows are one continuous walk, each starting where the one before ended. The index goes 0,
  // then 2, 0, 1, 1 (Hard), 1 (Easy), 2 and 0, which is the value checked after the loop.
  const struct {
    const char* press;
    const char* group;
    const char* expected;
  } steps[] = {{"Contenedor/prev", "Medium", "Puzzle3"},  // previous from the first: the last
               {"Contenedor/next", "Medium", "Puzzle1"},  // next from the last: the first
               {"Contenedor/next", "Medium", "Puzzle2"},
               {"Canvas/MainUi/Hard", "Hard", "Puzzle2"},  // the index stays
               {"Canvas/MainUi/Easy", "Easy", "Puzzle2"},
               {"Contenedor/next", "Easy", "Puzzle3"},
               {"Contenedor/next", "Easy", "Puzzle1"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.press);
    room.Tap(room.At(room.Get(step.press)));
    room.app.Step();
    EXPECT_EQ(shown(step.group), step.expected);
    EXPECT_TRUE(room.Get(std::string("Contenedor/") + step.group).ActiveSelf());
  }
  EXPECT_EQ(shower.puzzleActual, 0);
  auto& game = *room.Get("PuzzleGame").GetComponent<PuzzleGame>();
  // Easy was the last difficulty pressed, so its button carries the lit picture and Hard, pressed
  // before it, has gone back to the unlit one.
  EXPECT_EQ(room.Get("Canvas/MainUi/Easy").GetComponent<host::Image>()->sprite, game.button_on);
  EXPECT_EQ(room.Get("Canvas/MainUi/Hard").GetComponent<host::Image>()->sprite, game.button_off);
}

TEST(PuzzleRoomTest, APuzzleIsCutOverItsFirstFramesAnEighthOfItsCellsAFrame) {
  PuzzleRoom room;
  // The first puzzle was cut under the opening curtain.
  EXPECT_TRUE(room.Get(kMedium).GetComponent<PuzzleCutter>()->IsCut());
  PuzzleCutter& hard = *room.Get("Contenedor/Hard/Puzzle1").GetComponent<PuzzleCutter>();
  // A cell counts once both its piece and its slot have a picture, so a half-made cell does not
  // count as progress.
  auto cut = [&] {
    int n = 0;
    for (std::size_t i = 0; i < hard.pieces.size(); ++i) {
      if (hard.pieces[i]->sprite && hard.slots[i]->sprite) ++n;
    }
    return n;
  };
  // Sixteen cells make an eighth equal to two, the number each frame is expected to add.
  ASSERT_EQ(hard.pieces.size(), 16u);
  EXPECT_EQ(cut(), 0);                                // never shown yet: nothing cut
  room.Tap(room.At(room.Get("Canvas/MainUi/Hard")));  // shown; its first frame cuts an eighth
  EXPECT_EQ(cut(), 2);
  std::vector<int> perFrame;
  // The limit of ten frames makes a cutter that never finishes fail the check below and not hang
  // the test.
  for (int frame = 0; frame < 10 && !hard.IsCut(); ++frame) {
    const int before = cut();
    room.app.Step();
    perFrame.push_back(cut() - before);
  }
  EXPECT_TRUE(hard.IsCut());
  EXPECT_EQ(cut(), 16);
  // Two cells were cut in the frame of the tap and seven more frames add two each: 2 + 7 * 2 = 16.
  EXPECT_EQ(perFrame, (std::vector<int>{2, 2, 2, 2, 2, 2, 2}));
}

TEST(PuzzleRoomTest, AShufflePutsEveryPieceOnADifferentStartPointAtBaseScale) {
  PuzzleRoom room;
  const std::string hard = "Contenedor/Hard/Puzzle1";
  room.Tap(room.At(room.Get("Canvas/MainUi/Hard")));
  room.app.Step();
  auto& shuffle = *room.Get(hard + "/Reset").GetComponent<reset>();
  ASSERT_EQ(shuffle.piezas.size(), 16u);
  // Two more points than pieces, so every shuffle leaves two points empty, and which ones may
  // differ from shuffle to shuffle.
  ASSERT_EQ(shuffle.positionPoints.size(), 18u);
  std::set<std::vector<float>> seen;
  for (int run = 0; run < 5; ++run) {
    // A fixed seed for each run makes the five layouts the same whenever the test is run, so a
    // failure can be repeated.
    GameRandom::InScene(room.app.engine).Seed(static_cast<std::uint64_t>(run));
    shuffle.ResetPuzzle();
    std::set<std::string> used;
    for (auto& ref : shuffle.piezas) {
      drag* piece = ref.Get();
      std::string point;
      for (auto& p : shuffle.positionPoints) {
        // Compared exactly: a shuffled piece takes over the point's position unchanged. If no
        // point matches, the name stays empty and the check below reports the piece.
        if (p.Get()->transform.localPosition == piece->Object().transform.localPosition)
          point = p.Get()->Name();
      }
      EXPECT_FALSE(point.empty()) << piece->Object().Name() << " is on no start point";
      EXPECT_TRUE(used.insert(point).second) << point << " holds two pieces";
      // The shuffle must move the return point along with the piece, or a wrong drop would send it
      // back to its place from an earlier shuffle.
      EXPECT_EQ(piece->pos_awal, piece->Object().transform.localPosition);
      EXPECT_EQ(piece->Object().transform.localScale, glm::vec3(shuffle.baseScale));
    }
    std::vector<float> layout;
    for (auto& ref : shuffle.piezas)
      layout.push_back(ref.Get()->Object().transform.localPosition.x);
    // A set drops equal layouts, so its size is the number of different ones. The x positions
    // alone are enough to tell layouts apart here.
    seen.insert(layout);
  }
  EXPECT_GT(seen.size(), 1u);  // shuffles differ
}

TEST(PuzzleRoomTest, ShuffledPiecesLieSideBySideInTheTrayNoPictureOverAnother) {
  // Every puzzle of every difficulty, over several shuffles: the pictures of the pieces (their
  // cells with the room for the knobs) are apart and on the tray's picture; the bigger the
  // pieces, the bigger they lie (never above the default 0.7).
  PuzzleRoom room;
  const host::GameObject& tray = room.Get("Contenedor/Tray");
  const host::SpriteRenderer& trayPicture = *tray.GetComponent<host::SpriteRenderer>();
  // Pixels over pixels per unit gives scene units. The tray's scale is left out, and its local
  // position is compared directly with those of the pieces, so this relies on the tray being
  // unscaled and on the groups and puzzles adding no offset.
  const glm::vec2 trayHalf = trayPicture.sprite->Size() / trayPicture.sprite->pixelsPerUnit * 0.5f;
  const glm::vec2 trayAt(tray.transform.localPosition);
  // Larger than any piece, so the first puzzle passes the comparison and sets the real bound.
  float previousSize = 1e9f;
  for (const char* group : {"Easy", "Medium", "Hard"}) {
    room.Tap(room.At(room.Get(std::string("Canvas/MainUi/") + group)));
    for (int p = 1; p <= 3; ++p) {
      const std::string puzzle = std::string("Contenedor/") + group + "/Puzzle" + std::to_string(p);
      // Switched on directly, without the arrows. Puzzles of a group switched on earlier stay on,
      // which does no harm because positions are read and nothing is pressed inside them.
      room.Get(puzzle).SetActive(true);
      // Cutting takes several frames and the pieces have no pictures until then, so measuring has
      // to wait. It is an assertion because the sizes below are read from those pictures.
      ASSERT_TRUE(room.RunUntil(
          [&] { return room.Get(puzzle).GetComponent<PuzzleCutter>()->IsCut(); }, 2.0));
      auto& shuffle = *room.Get(puzzle + "/Reset").GetComponent<reset>();
      EXPECT_LE(shuffle.baseScale, 0.7f);
      float size = 0.0f;
      for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(puzzle + " shuffle " + std::to_string(run));
        GameRandom::InScene(room.app.engine).Seed(static_cast<std::uint64_t>(run));
        shuffle.ResetPuzzle();
        std::vector<glm::vec4> boxes;  // min x, min y, max x, max y in the container
        for (auto& ref : shuffle.piezas) {
          const host::GameObject& piece = ref.Get()->Object();
          const host::SpriteRenderer& picture = *piece.GetComponent<host::SpriteRenderer>();
          ASSERT_TRUE(picture.sprite);
          // Half the drawn size: a picture of 200 pixels at 100 per unit and scale 0.7 gives 200 /
          // 100 * 0.7 * 0.5 = 0.7.
          const glm::vec2 half = picture.sprite->Size() / picture.sprite->pixelsPerUnit *
                                 piece.transform.localScale.x * 0.5f;
          const glm::vec2 at(piece.transform.localPosition);
          boxes.push_back({at - half, at + half});
          size = half.x;
          EXPECT_GE(at.x - half.x, trayAt.x - trayHalf.x) << piece.Name();
          EXPECT_LE(at.x + half.x, trayAt.x + trayHalf.x) << piece.Name();
          EXPECT_GE(at.y - half.y, trayAt.y - trayHalf.y) << piece.Name();
          EXPECT_LE(at.y + half.y, trayAt.y + trayHalf.y) << piece.Name();
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
          for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            // Two boxes are apart if one ends before the other begins on at least one axis.
            // Touching edges are allowed: x from 0 to 1 beside x from 1 to 2 passes.
            const bool apart = boxes[a].z <= boxes[b].x || boxes[b].z <= boxes[a].x ||
                               boxes[a].w <= boxes[b].y || boxes[b].w <= boxes[a].y;
            EXPECT_TRUE(apart) << "pieces " << a + 1 << " and " << b + 1 << " overlap";
          }
        }
      }
      // The bound carries over from puzzle to puzzle and from group to group, so the order Easy,
      // Medium, Hard matters. The small margin absorbs rounding between puzzles of equal piece
      // size.
      EXPECT_LE(size, previousSize + 1e-5f) << puzzle;
      previousSize = size;
    }
  }
}

TEST(PuzzleRoomTest, TheGameSeedSettingReplaysTheShuffles) {
  // The pieces' start points of the first medium puzzle, after the scene's start and one reset.
  auto shuffles = [](const char* seed) {
    // A new engine on each call, so no generator state is carried from one seed to the next.
    test::SceneFixture f(540, 960);
    // Set before the load because the scene shuffles as it starts. A null seed leaves the setting
    // out altogether.
    if (seed) f.app.engine.Settings().Set("gameSeed", seed);
    RegisterPuzzleScene(f.app.engine.Scenes());
    f.Load(kPuzzleScene, 3);
    auto& shuffle = *f.app.engine.Find("Contenedor/Medium/Puzzle1/Reset")->GetComponent<reset>();
    std::vector<float> at;
    // Round 0 records the shuffle made by the scene's start and round 1 the one after a reset. The
    // comparison thus covers the sequence of draws, not just the first.
    for (int round = 0; round < 2; ++round) {
      if (round == 1) shuffle.ResetPuzzle();
      for (auto& piece : shuffle.piezas) {
        const glm::vec3 p = piece.Get()->Object().transform.localPosition;
        at.insert(at.end(), {p.x, p.y});
      }
    }
    return at;
  };
  const std::vector<float> first = shuffles("7");
  EXPECT_EQ(shuffles("7"), first);
  EXPECT_NE(shuffles("8"), first);
  EXPECT_NE(shuffles(nullptr), first);  // the clock's seed
}

TEST(PuzzleRoomTest, TheContainerShrinksAboveABottomBannerAndAlsoMovesDownUnderATopOne) {
  struct Case {
    bool top;
    int banner;  // pixels; 0: no banner configured
    int strip;   // pixels the system keeps at the bottom
  } cases[] = {{false, 0, 0}, {false, 150, 0}, {true, 150, 0}, {false, 0, 120}, {false, 150, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.banner) + " " +
                 std::to_string(c.strip));
    test::SceneFixture f(1080, 1920);
    // The system's strip is the difference between the full display height and the window's 1920
    // pixels.
    f.app.platform.os.screen.fullDisplayHeight = 1920 + c.strip;
    // Shared with the lambda below, whose copy keeps the banner alive for as long as the engine
    // holds that function; the lambda itself hands out just a reference.
    auto banner = std::make_shared<test::FixedBanner>(c.top, c.banner);
    AdsBanner::Use(f.app.engine, [banner]() -> AdsBanner& { return *banner; });
    if (c.banner > 0) {
      ModelAdsConfig ads;
      ads.hasBanner = true;
      DataManager::Manager().adsConfig = ads;
    }
    RegisterPuzzleScene(f.app.engine.Scenes());
    f.Load(kPuzzleScene, 2);
    host::GameObject& container = *f.app.engine.Find("Contenedor");
    auto& mainUi = *f.app.engine.Find("Canvas/MainUi")->GetComponent<host::RectTransform>();
    // The canvas is 1920 units on 1920 pixels: a pixel is a UI unit, 192 of them a scene unit.
    const float lost = static_cast<float>(c.banner + c.strip);
    EXPECT_NEAR(container.transform.localScale.x, (1620.0f - lost) / 1620.0f, 1e-5f);
    const float down = c.top ? static_cast<float>(c.banner) : 0.0f;
    // Space lost at the bottom leaves the position alone: 660 / 192 = 3.4375. A top banner of 150
    // lowers it to 510 / 192, about 2.656.
    EXPECT_NEAR(container.transform.localPosition.y, (960.0f - 300.0f - down) / 192.0f, 1e-4f);
    // The block takes the top 300 of the canvas, so its centre is 150 below the upper edge at 960,
    // hence 810, or 660 under a top banner of 150.
    EXPECT_NEAR(mainUi.anchoredPosition.y, 810.0f - down, 1e-3f);  // the block's centre
  }
}

TEST(PuzzleRoomTest, SoundsPlayOnTheBusCuttingEachOtherOffAndAnEventWithoutAClipPlaysNothing) {
  PuzzleRoom room;
  auto& audio = *room.Get("PuzzleAudioManager").GetComponent<PuzzleAudioManager>();
  auto& source = *room.Get("PuzzleAudioManager").GetComponent<host::AudioSource>();
  ASSERT_EQ(audio.puzzeESDict.size(), 4u);
  for (Sound s :
       {Sound::PuzzlePick, Sound::PuzzleCorrect, Sound::PuzzleIncorrect, Sound::PuzzleFinish}) {
    // No frame runs between the sends, so each sound after the first arrives while another is
    // still playing. The source must already hold the new clip when the call returns.
    SendPuzzleSound(s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), audio.puzzeESDict[s]);
  }
  // Removing the entry makes a known event without a clip. The finish sound, last in the loop,
  // must then stay on the source.
  audio.puzzeESDict.erase(Sound::PuzzlePick);
  SendPuzzleSound(Sound::PuzzlePick);
  EXPECT_EQ(source.Clip(), audio.puzzeESDict[Sound::PuzzleFinish]);  // unchanged
  EventManager::Manager().Send(Evento::PUZZLE_SOUND, 99);            // unknown: nothing
  EXPECT_EQ(source.Clip(), audio.puzzeESDict[Sound::PuzzleFinish]);
}

TEST(PuzzleRoomTest, BackClosesTheCurtainAndGoesHomeThroughTheAdsScene) {
  PuzzleRoom room;
  test::RegisterStandInScenes(room.app.engine.Scenes(), {scenes::kAds});
  room.app.RunFrames(60);
  room.app.platform.PressBack();
  // The scene changes after the curtain has closed, not on the press itself, hence the wait of up
  // to three seconds.
  EXPECT_TRUE(
      room.RunUntil([&] { return room.app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 3.0));
  // The ads scene is a stop on the way: this field carries the real destination past it.
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
}

// [SECTION] The walk of the real app: from the home scene's selector into the puzzle room,
// a wrong drop, a whole easy puzzle, the arrows, the hard puzzles, a shuffle, and home again.

TEST(PuzzleWalk, FromHomeIntoThePuzzleAWholeEasyPuzzleTheArrowsHardAndHomeAgain) {
  const test::TestFolder scratch("puzzle-walk");
  const fs::path folder = scratch.path();
  // Ends in a slash so that piece and slot names can be appended directly in the script.
  const std::string easy = "Contenedor/Easy/Puzzle1/";
  // One command per line, run by the app itself. The waits give the curtain, the flight back and
  // the cutting time to end before the next command relies on them.
  std::string script =
      "wait 1\n"
      "press Canvas/HomeButtons/GamesButton\nwait 1\n"
      "press Canvas/GameSelector/Rooms/Game_Puzzle\n"
      "expect scene Game_Puzzle\nwait 1\n"
      "screenshot 01_open.png\n"
      "press Canvas/MainUi/Easy\nwait 0.3\ndump\n"
      "drag " +
      easy + "Piece1 " + easy +
      "Slot4\nwait 0.3\n"
      "expect log Puzzle piece Contenedor/Easy/Puzzle1/Piece1 back to its start point\n"
      "screenshot 02_wrong_place.png\n";
  // Piece1 is dragged again although it was used for the wrong drop: that drop sent it back to the
  // tray, and it still has to go into its own slot.
  for (int n = 1; n <= 4; ++n) {
    script += "drag " + easy + "Piece" + std::to_string(n) + " " + easy + "Slot" +
              std::to_string(n) + "\nwait 0.2\n";
    if (n == 2) script += "screenshot 03_half_done.png\n";
  }
  // The completion line can appear only after the fourth drop. The speakers are written out before
  // the arrows are pressed, so the recording runs up to the finish.
  script +=
      "wait 0.4\nexpect log Puzzle Contenedor/Easy/Puzzle1 complete\n"
      "screenshot 04_finished.png\n"
      "speakers puzzle.wav\n"
      "press Contenedor/next\nwait 0.3\nscreenshot 05_next.png\n"
      "press Canvas/MainUi/Hard\nwait 0.3\n"
      "press Contenedor/Hard/Puzzle2/Reset\nwait 0.3\nscreenshot 06_hard_reset.png\n"
      "press Canvas/MainUi/Back\n"
      "expect scene TalkingScene\nwait 1\nscreenshot 07_home.png\n";
  const test::AppRun run = test::RunAppScript(
      MOCHI_APP, folder / "walk.txt", script,
      "--scene TalkingScene --size 540x960 --data '" + (folder / "data").string() + "'");
  const std::string& log = run.log;
  // The three checks complement each other: the process ended well, the script got to its last
  // line, and no step on the way reported a failure.
  EXPECT_EQ(run.status, 0) << log;
  EXPECT_NE(log.find("Script done"), std::string::npos) << log;
  EXPECT_EQ(log.find("failed:"), std::string::npos) << log;
  for (const char* shot : {"01_open.png", "02_wrong_place.png", "04_finished.png",
                           "06_hard_reset.png", "07_home.png"}) {
    EXPECT_TRUE(fs::exists(folder / shot)) << shot;
  }
  // The speakers played the drops and the finish: sound well above silence.
  int rate = 0;
  const std::vector<float> heard = test::ReadMono(folder / "puzzle.wav", rate);
  ASSERT_FALSE(heard.empty());
  EXPECT_GT(test::Peak(heard), 0.2f);
  // Unlike the hearts run, which writes straight into the dump folder, the walk works in its
  // scratch folder and copies the results out at the end.
  if (const char* dump = std::getenv("MOCHI_RENDER_DUMP")) {
    fs::create_directories(dump);
    for (const auto& entry : fs::directory_iterator(folder)) {
      // Pictures and sound only: the script and the app's data folder stay behind. Files from an
      // earlier dump are overwritten, so the same folder can be used again.
      if (entry.path().extension() == ".png" || entry.path().extension() == ".wav") {
        fs::copy_file(entry.path(), fs::path(dump) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      }
    }
  }
}

}  // namespace
}  // namespace mochi
