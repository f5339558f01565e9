// The home scene as the child sees it: the room and Mochi drawn through the main camera, Mochi's
// hit volumes lying on its drawn parts at every screen shape, and Mochi's pose following its
// state machine (voice, sleep, reactions, every state of the machine, smooth changes).
//
// MOCHI_RENDER_DUMP=<folder> writes the screens these tests look at as PNG files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "character/MochiPose.h"
#include "character/MochiRig.h"
#include "host/image/ImageCodec.h"
#include "host/os/RenderDevice.h"
#include "host/physics/Physics.h"
#include "host/render/RenderSystem.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"
#include "talking/TalkingFixture.h"

using Zone = mochi::AnimationConfig::TouchZone;

namespace {

/// Mochi's own colours: the pink skin and blush, the cream belly, the dark plum of its eyes and
/// mouth. The room around it (mint wall, honey floor, lavender rug, cream frames only far from
/// Mochi) reads as none of them.
bool MochiColour(glm::u8vec4 c) {
  const bool pink = c.r >= 215 && c.r >= c.g + 20 && c.b + 12 >= c.g;
  const bool cream = c.r >= 245 && c.g >= 225 && c.b >= 205 && c.r >= c.b;
  const bool feature = std::max({c.r, c.g, c.b}) < 170 && c.r >= c.g + 15 && c.b >= c.g;
  return pink || cream || feature;
}

std::string Rgb(glm::u8vec4 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

/// How far a part has left its resting place: reference pixels moved, plus degrees turned,
/// plus percent scaled.
float Deviation(const mochi::MochiPart& part) {
  const host::GameObject& o = *part.object.Get();
  const glm::vec3 moved = (o.transform.localPosition - part.restPosition) * part.pixelsPerUnit;
  const glm::vec3 scale = o.transform.localScale;
  return glm::length(glm::vec2(moved)) + std::abs(o.transform.LocalAngleZ()) +
         100.0f * (std::abs(scale.x - 1.0f) + std::abs(scale.y - 1.0f));
}

class HomeScene : public mochi::test::TalkingFixture {
 protected:
  void Show(int width = 1080, int height = 1920) {
    ScreenSize(width, height);
    // The scene as it shows after a resume: without the curtain, so Mochi is in view at once.
    mochi::DataManager::Manager().fromPause = true;
    Load();
    talking->_debugMuteListening = true;  // the voice loop stays out unless a test speaks
    rig = Character().GetComponent<mochi::MochiRig>();
    pose = Character().GetComponent<mochi::MochiPose>();
    ASSERT_TRUE(rig && pose);
    ASSERT_FALSE(rig->Parts().empty());
  }
  /// Tests that look only at the pose leave the screen undrawn (much faster).
  void Drawing(bool on) { app.engine.Service<host::RenderSystem>().drawFrames = on; }
  host::Camera& MainCamera() { return *host::Camera::Main(app.engine); }
  const mochi::MochiPart& Part(const std::string& name) {
    return rig->Parts()[static_cast<std::size_t>(rig->PartIndex(name))];
  }
  /// A world point of a box volume: (u, v) from -0.5 to 0.5 across its size.
  glm::vec3 PointIn(const host::BoxCollider& box, float u, float v) {
    const glm::vec4 local(box.center.x + u * box.size.x, box.center.y + v * box.size.y, 0.0f, 1.0f);
    return glm::vec3(box.Object().WorldMatrix() * local);
  }
  /// Enters `state` on Mochi's machine now, as a trigger of the scene would.
  void Enter(const std::string& state) {
    animator->Play(state);
    app.Step();
    ASSERT_EQ(animator->CurrentStateName(0), state);
  }

  mochi::MochiRig* rig = nullptr;
  mochi::MochiPose* pose = nullptr;
};

struct ScreenShape {
  int width, height;
};

class HomeSceneShapes : public HomeScene, public ::testing::WithParamInterface<ScreenShape> {};

}  // namespace

// [SECTION] What the screen shows

TEST_P(HomeSceneShapes, MochiIsDrawnOnItsHitVolumesAndTheRoomEverywhereElse) {
  const auto [w, h] = GetParam();
  Show(w, h);
  MainCamera().backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};  // magenta shows where the room is not
  app.Step();
  const auto frame = Screenshot();
  Dump("home_" + std::to_string(w) + "x" + std::to_string(h));
  // The same screen without Mochi's pictures.
  const auto drawn = Character().GetComponentsInChildren<host::SpriteRenderer>();
  for (auto* r : drawn) r->SetEnabled(false);
  app.Step();
  const auto room = Screenshot();
  for (auto* r : drawn) r->SetEnabled(true);
  ASSERT_TRUE(frame && room);
  ASSERT_EQ(frame->Width(), w);

  // On each volume (its middle, two points out along its length, two across it) Mochi's colours
  // are drawn, and a touch there finds that volume's zone.
  const Zone zones[] = {Zone::Head, Zone::Body, Zone::LeftArm, Zone::RightArm, Zone::Legs};
  std::vector<glm::vec4> mochiRects;  // pixel boxes of what Mochi may cover
  for (Zone zone : zones) {
    const host::BoxCollider& box = Volume(zone);
    const char* name = mochi::AnimationConfig::ZoneName(zone);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float u : {-0.5f, 0.5f}) {
      for (float v : {-0.5f, 0.5f}) {
        const glm::vec2 p(Pixel(PointIn(box, u, v)));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
    mochiRects.emplace_back(lo, hi);
    const bool tall = box.size.y > box.size.x;
    const glm::vec2 along = tall ? glm::vec2(0.0f, 0.35f) : glm::vec2(0.35f, 0.0f);
    const glm::vec2 across = tall ? glm::vec2(0.2f, 0.0f) : glm::vec2(0.0f, 0.2f);
    for (glm::vec2 probe : {glm::vec2(0.0f), along, -along, across, -across}) {
      // Between the feet the body shows, still Mochi and still the legs' volume.
      const glm::vec3 world = PointIn(box, probe.x, probe.y);
      const glm::ivec2 px = Pixel(world);
      EXPECT_TRUE(MochiColour(frame->At(px.x, px.y)))
          << name << " at " << px.x << "," << px.y << ": " << Rgb(frame->At(px.x, px.y));
      EXPECT_NE(frame->At(px.x, px.y), room->At(px.x, px.y)) << name;
      EXPECT_EQ(reactions->GetTouchZoneFromEvent(TouchPoint(world)), zone) << name;
    }
  }
  // The shadow on the rug lies outside the volumes.
  const mochi::MochiPart& shadow = Part("shadow");
  const glm::ivec2 shadowAt = Pixel(shadow.object->WorldPosition());
  const float scale =
      static_cast<float>(h) / (2.0f * MainCamera().orthographicSize * host::kPixelsPerUnit);
  mochiRects.emplace_back(glm::vec2(shadowAt) - glm::vec2(230, 40) * scale,
                          glm::vec2(shadowAt) + glm::vec2(230, 40) * scale);

  // Everywhere else: the room, untouched by Mochi, and the room covers the whole screen.
  const float margin = 24.0f * scale;  // the idle pose breathes a few pixels
  int elsewhere = 0, changed = 0, uncovered = 0;
  for (int y = 2; y < h; y += 9) {
    for (int x = 2; x < w; x += 9) {
      uncovered += frame->At(x, y) == glm::u8vec4(255, 0, 255, 255);
      const bool nearMochi = std::any_of(mochiRects.begin(), mochiRects.end(), [&](glm::vec4 r) {
        return x >= r.x - margin && x <= r.z + margin && y >= r.y - margin && y <= r.w + margin;
      });
      if (nearMochi) continue;
      ++elsewhere;
      changed += frame->At(x, y) != room->At(x, y);
    }
  }
  EXPECT_GT(elsewhere, (w / 9) * (h / 9) / 2);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(uncovered, 0);
  EXPECT_EQ(reactions->GetTouchZoneFromEvent({3.0f, 3.0f}), Zone::None);
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeSceneShapes,
                         ::testing::Values(ScreenShape{1080, 1920}, ScreenShape{1200, 1600},
                                           ScreenShape{720, 1600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// [SECTION] The pose follows the state machine

TEST_F(HomeScene, LoudPlaybackOpensTheMouthAndSilenceClosesIt) {
  Show();
  host::AudioSource& voice = *talking->talkingAudioSource.Get();
  const int rate = voice.Clip() ? voice.Clip()->Frequency() : 44100;
  struct Case {
    float amplitude;
    bool opens;
  } cases[] = {{0.5f, true}, {0.15f, true}, {0.005f, false}};  // the last: a quiet room's hiss
  for (const Case& c : cases) {
    // Some sound, then silence, in one clip: the mouth follows what plays now.
    auto clip = host::AudioClip::Create("mochivoice", rate * 2, 1, rate);
    std::vector<float> sound(static_cast<std::size_t>(rate * 0.8));
    for (std::size_t i = 0; i < sound.size(); ++i) {
      sound[i] = c.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * 300.0f *
                                        static_cast<float>(i) / static_cast<float>(rate));
    }
    clip->SetData(sound, 0);
    animator->SetTrigger("Talking");
    voice.SetClip(clip);
    voice.Play();
    app.RunSeconds(0.4);
    ASSERT_EQ(animator->CurrentStateName(0), "Talk");
    EXPECT_EQ(rig->Mouth() != mochi::MochiMouth::Closed, c.opens) << c.amplitude;
    if (c.amplitude >= 0.5f) {
      EXPECT_EQ(rig->Mouth(), mochi::MochiMouth::OpenWide);
    }
    Dump("talk_" + std::to_string(c.amplitude));
    app.RunSeconds(0.8);  // into the silent half, still playing
    ASSERT_TRUE(voice.IsPlaying());
    EXPECT_EQ(rig->Mouth(), mochi::MochiMouth::Closed) << c.amplitude;
    EXPECT_EQ(pose->MouthOpenness(), 0.0f);
    voice.Stop();
    animator->SetTrigger("StopTalking");
    app.RunSeconds(0.3);
  }
}

TEST_F(HomeScene, SleepingClosesTheEyesAndShowsTheZzzBubble) {
  Show();
  host::GameObject* bubble = rig->Part("prop_zzz_bubble");
  ASSERT_TRUE(bubble);
  const glm::vec3 bubbleMiddle(96.0f / host::kPixelsPerUnit, 86.0f / host::kPixelsPerUnit,
                               0.0f);  // from its tail, world
  auto bubbleWhite = [&] {
    const glm::ivec2 px = Pixel(glm::vec3(bubble->WorldMatrix() * glm::vec4(bubbleMiddle, 1.0f)));
    const glm::u8vec4 c = Screenshot()->At(px.x, px.y);
    return c.r >= 235 && c.g >= 235 && c.b >= 235;
  };
  EXPECT_FALSE(bubble->ActiveInHierarchy());
  EXPECT_FALSE(bubbleWhite());  // the wall is mint there

  animator->SetTrigger("SPIN_around");  // what the idle countdown does
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sleep"; }, 3.0));
  app.RunSeconds(0.5);
  Dump("asleep");
  EXPECT_EQ(rig->Eyes(), mochi::MochiEyes::Closed);
  EXPECT_TRUE(bubble->ActiveInHierarchy());
  EXPECT_TRUE(bubbleWhite());

  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 6.0));
  app.RunSeconds(0.2);
  EXPECT_EQ(rig->Eyes(), mochi::MochiEyes::Open);
  EXPECT_FALSE(bubble->ActiveInHierarchy());
}

TEST_F(HomeScene, EachReactionMovesThePartItNamesFarMoreThanIdleBreathing) {
  Show();
  Drawing(false);
  struct Case {
    const char* trigger;
    const char* part;
  } cases[] = {{"Head_Bonk", "head"},
               {"Head_Shake", "head"},
               {"Dizzy", "head"},
               {"Belly_Tickle", "body"},
               {"Belly_Bounce", "body"},
               {"Eating Fruit Slice", "arm_right"},
               {"Arm_Left_Wave", "arm_left"},
               {"Arm_Left_Ouch", "arm_left"},
               {"Arm_Right_Wave", "arm_right"},
               {"Arm_Right_Ouch", "arm_right"},
               {"Legs_Jump", "leg_left"},
               {"Culete", "leg_right"}};
  // The most each part moves while Mochi stands breathing, and during each reaction.
  auto most = [&](double seconds) {
    std::vector<float> out(rig->Parts().size(), 0.0f);
    const double end = Now() + seconds;
    while (Now() < end) {
      app.Step();
      for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = std::max(out[i], Deviation(rig->Parts()[i]));
      }
    }
    return out;
  };
  const std::vector<float> idle = most(2.0);
  for (const Case& c : cases) {
    animator->SetTrigger(c.trigger);
    app.Step();
    ASSERT_EQ(animator->CurrentStateName(0), c.trigger);
    const auto part = static_cast<std::size_t>(rig->PartIndex(c.part));
    const float reaction = most(0.9)[part];
    EXPECT_GT(reaction, 20.0f) << c.trigger;
    EXPECT_GT(reaction, 3.0f * idle[part]) << c.trigger;
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 3.0));
  }
}

TEST_F(HomeScene, EveryStateOfTheMachineVisiblyMovesMochi) {
  Show();
  Drawing(false);
  for (const host::AnimatorState& state : animator->Controller()->Layers()[0].states) {
    Enter(state.name);
    float most = 0.0f;
    const double end = Now() + std::min(state.length, 1.5f);
    while (Now() < end && animator->CurrentStateName(0) == state.name) {
      for (const mochi::MochiPart& part : rig->Parts()) most = std::max(most, Deviation(part));
      app.Step();
    }
    EXPECT_GE(most, 5.0f) << state.name;
  }
}

TEST_F(HomeScene, AStateChangeCrossFadesInsteadOfJumping) {
  Show();
  Drawing(false);
  const mochi::MochiPart& body = Part("body");
  animator->SetTrigger("Legs_Jump");
  app.RunSeconds(0.55);  // high in the air
  const float air = body.object->transform.localPosition.y - body.restPosition.y;
  EXPECT_GT(air * host::kPixelsPerUnit, 100.0f);
  animator->SetTrigger("Head_Bonk");  // lands on the bonk's squash at once, but smoothly
  float last = body.object->transform.localPosition.y, biggestStep = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    app.Step();
    const float y = body.object->transform.localPosition.y;
    biggestStep = std::max(biggestStep, std::abs(y - last) * host::kPixelsPerUnit);
    last = y;
  }
  EXPECT_EQ(animator->CurrentStateName(0), "Head_Bonk");
  EXPECT_LT(biggestStep, 0.25f * air * host::kPixelsPerUnit);
  EXPECT_LT(std::abs(last - body.restPosition.y) * host::kPixelsPerUnit,
            5.0f);  // arrived: the bonk squashes
}

TEST_F(HomeScene, EatingShowsTheRigsFruitSliceUntilItIsEaten) {
  Show();
  host::GameObject* fruit = reactions->fruit.Get();
  ASSERT_EQ(fruit, rig->Part("prop_fruit_slice"));
  reactions->animationTouchDict[Zone::Body] = {"Eating Fruit Slice"};
  reactions->RunAnimationFromTouchEvent(Zone::Body);
  app.RunSeconds(0.2);
  EXPECT_TRUE(fruit->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(fruit->transform.localScale.x, 1.0f);
  const glm::ivec2 px =
      Pixel(fruit->WorldPosition() - glm::vec3(0.0f, 40.0f / host::kPixelsPerUnit, 0.0f));
  const glm::u8vec4 flesh = Screenshot()->At(px.x, px.y);
  EXPECT_TRUE(flesh.r > 200 && flesh.g < 150) << Rgb(flesh);  // the red of the slice
  app.RunSeconds(1.2);
  EXPECT_TRUE(fruit->ActiveInHierarchy());
  EXPECT_LT(fruit->transform.localScale.x, 0.6f);  // bitten away
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 2.0));
  app.Step();
  EXPECT_FALSE(fruit->ActiveInHierarchy());  // eaten: gone without waiting for another tap
}

// [SECTION] Mochi stays in one piece

namespace {

/// Which pixels of a screen something covers, with the camera's magenta background around it.
struct Mask {
  int w = 0, h = 0;
  std::vector<char> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
  int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
  /// Sizes of the 8-connected pieces, largest first.
  std::vector<int> Pieces() const {
    std::vector<char> seen(on.size(), 0);
    std::vector<int> sizes, stack;
    for (int start = 0; start < w * h; ++start) {
      if (!on[start] || seen[start]) continue;
      int size = 0;
      stack.push_back(start);
      seen[start] = 1;
      while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = i % w + dx, y = i / w + dy;
            if (At(x, y) && !seen[y * w + x]) {
              seen[y * w + x] = 1;
              stack.push_back(y * w + x);
            }
          }
        }
      }
      sizes.push_back(size);
    }
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
  }
  /// Pixels of this mask farther than `margin` pixels from every pixel of `outline`.
  int Outside(const Mask& outline, int margin) const {
    int outside = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!At(x, y)) continue;
        bool near = false;
        for (int dy = -margin; dy <= margin && !near; ++dy) {
          for (int dx = -margin; dx <= margin && !near; ++dx) near = outline.At(x + dx, y + dy);
        }
        outside += !near;
      }
    }
    return outside;
  }
};

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

// Every state of Mochi's machine, sampled through its length, drawn part by part: the drawn
// Mochi is one piece (nothing floats apart from it), the eyes, mouth and blush lie on the drawn
// head and the belly on the drawn body, and where a turn shows Mochi's back (the head turned
// over) no face is drawn at all.
TEST_F(HomeScene, EveryStateDrawsMochiInOnePieceWithItsFaceOnItsHeadOrItsBackTurned) {
  Show(180, 320);  // a small screen: a few thousand pictures are drawn
  MainCamera().backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};
  // Only the world is looked at: the home scene's canvases (its buttons) stay out.
  for (const auto& root : app.engine.Roots()) {
    if (root->GetComponent<host::Canvas>()) root->SetActive(false);
  }
  host::GameObject* roomObject = app.engine.FindByName("Room");
  ASSERT_TRUE(roomObject);
  std::vector<host::WorldRenderer*> all =
      Character().GetComponentsInChildren<host::WorldRenderer>();
  all.push_back(roomObject->GetComponent<host::WorldRenderer>());
  const host::GameObject* head = rig->Part("head");
  const host::GameObject* body = rig->Part("body");
  ASSERT_TRUE(head && body);
  auto partsWhere = [&](auto keep) {
    std::vector<const host::WorldRenderer*> out;
    for (const mochi::MochiPart& part : rig->Parts()) {
      if (keep(part)) out.push_back(part.object->GetComponent<host::WorldRenderer>());
    }
    return out;
  };
  using Part = const mochi::MochiPart&;
  // Mochi without the shadow on the floor (a jump lifts Mochi off it) and without particles.
  const auto mochiParts = partsWhere([](Part p) { return p.name != "shadow"; });
  const auto headOnly = partsWhere([](Part p) { return p.name == "head"; });
  const auto bodyOnly = partsWhere([](Part p) { return p.name == "body"; });
  const auto face = partsWhere([](Part p) {
    return StartsWith(p.name, "eye_") || StartsWith(p.name, "mouth_") ||
           StartsWith(p.name, "cheek_");
  });
  const auto onHead = partsWhere([&](Part p) { return p.object->Parent() == head; });
  const auto belly = partsWhere([](Part p) { return p.name == "belly"; });

  // Draws only `shown` (as far as each is switched on now) and answers what it covers.
  auto cover = [&](const std::vector<const host::WorldRenderer*>& shown) {
    std::vector<bool> was;
    for (host::WorldRenderer* r : all) {
      was.push_back(r->Enabled());
      if (std::find(shown.begin(), shown.end(), r) == shown.end()) r->SetEnabled(false);
    }
    app.engine.Service<host::RenderSystem>().DrawFrame();
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->SetEnabled(was[i]);
    const auto screen = Screenshot();
    Mask m{screen->Width(), screen->Height(), {}};
    m.on.resize(static_cast<std::size_t>(m.w * m.h));
    for (int y = 0; y < m.h; ++y) {
      for (int x = 0; x < m.w; ++x)
        m.on[y * m.w + x] = screen->At(x, y) != glm::u8vec4(255, 0, 255, 255);
    }
    return m;
  };

  int samples = 0, backViews = 0;
  for (const host::AnimatorState& state : animator->Controller()->Layers()[0].states) {
    Enter(state.name);
    // Every tenth of a second (six frames) of the state, over one loop of the longer ones.
    const int count = static_cast<int>(std::ceil(std::min(state.length, 2.0f) * 10.0f));
    for (int k = 0; k < count; ++k) {
      if (k > 0) app.RunFrames(6);
      if (animator->CurrentStateName(0) != state.name) break;
      const std::string at = state.name + " at " + std::to_string(Now());
      ++samples;
      const Mask whole = cover(mochiParts);
      const std::vector<int> pieces = whole.Pieces();
      ASSERT_FALSE(pieces.empty()) << at;
      // Antialiased specks of a pixel or two may touch diagonally; a detached part is bigger.
      if (pieces.size() > 1 && pieces[1] > 3) {
        ADD_FAILURE() << at << ": a piece of " << pieces[1] << " pixels apart from Mochi";
        Dump("apart_" + state.name + "_" + std::to_string(k));
      }

      const bool turned = head->transform.localScale.x * head->transform.localScale.y < 0.0f;
      const Mask faceDrawn = cover(face);
      if (turned) {
        ++backViews;
        EXPECT_EQ(faceDrawn.Count(), 0) << at << ": a face on Mochi's back";
        EXPECT_EQ(cover(onHead).Count(), 0)
            << at << ": something worn on the face, seen from behind";
        cover(mochiParts);
        Dump("back_" + state.name + "_" + std::to_string(k));
      } else {
        EXPECT_GT(faceDrawn.Count(), 0) << at << ": no face";
        EXPECT_EQ(faceDrawn.Outside(cover(headOnly), 1), 0) << at << ": the face leaves the head";
      }
      if (body->transform.localScale.x * body->transform.localScale.y > 0.0f) {
        EXPECT_EQ(cover(belly).Outside(cover(bodyOnly), 1), 0)
            << at << ": the belly leaves the body";
      }
    }
  }
  EXPECT_GT(samples, 150);
  EXPECT_GT(backViews, 0);  // the sleep turn shows Mochi's back
}
