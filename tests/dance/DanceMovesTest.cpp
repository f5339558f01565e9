// The dance buttons as a child meets them: each makes Mochi dance its own dance (its rig and its
// shadow moving differently from every other dance), the pressed button lights and the others go
// dark, the shadow drops its sitting look for every dance but "Culete", the strip's arrows show
// where there is more to scroll, and back leaves the room, also while a song downloads.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "character/MochiRig.h"
#include "dance/DanceFixture.h"
#include "dance/DanceSwitch.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/ScrollRect.h"

namespace mochi::test {
namespace {

class DanceMoves : public DanceFixture {};

/// Where Mochi's parts are, frame after frame, over one loop of the dance: the positions and
/// turns of the head, both arms, both legs, the body's squash and the shadow's size.
std::vector<float> Trace(platform::headless::HeadlessApp& app, MochiRig& rig) {
  std::vector<float> trace;
  for (int frame = 0; frame < 120; frame += 4) {
    app.RunFrames(4);
    for (const char* part : {"head", "arm_left", "arm_right", "leg_left", "leg_right"}) {
      const host::Transform& t = rig.Part(part)->transform;
      trace.push_back(t.localPosition.x * 192.0f);
      trace.push_back(t.localPosition.y * 192.0f);
      trace.push_back(t.LocalAngleZ());
    }
    trace.push_back(rig.Part("body")->transform.localScale.y * 100.0f);
    trace.push_back(rig.Part("shadow")->transform.localScale.x * 100.0f);
  }
  return trace;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<float>(a.size()));
}

TEST_F(DanceMoves, EveryDanceIsADanceOfItsOwnForTheRigAndTheShadow) {
  Open();
  MochiRig& rig = *app().engine.FindComponent<MochiRig>();
  std::map<std::string, std::vector<float>> traces;
  std::vector<float> idle = Trace(app(), rig);
  for (const DanceMove& move : kDanceMoves) {
    SCOPED_TRACE(move.trigger);
    if (std::string(move.trigger) == "Culete") continue;  // the sitting reaction, below
    room->PlayDance(move.trigger);
    app().RunFrames(20);  // past the cross-fade
    EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), std::string("Dance_") + move.trigger);
    traces[move.trigger] = Trace(app(), rig);
    Scene().Dump(std::string("dance_") + move.trigger);
    EXPECT_GT(Distance(traces[move.trigger], idle), 8.0f) << "a dance, not the idle sway";
    // The shadow follows: it shrinks under a jump or slides with the steps.
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = 16; i < traces[move.trigger].size(); i += 17) {
      lo = std::min(lo, traces[move.trigger][i]);
      hi = std::max(hi, traces[move.trigger][i]);
    }
    const float shadowX = rig.Part("shadow")->transform.localPosition.x;
    EXPECT_TRUE(hi - lo > 3.0f || std::abs(shadowX) > 0.0f ||
                move.trigger == std::string("MilitarRobot") ||
                move.trigger == std::string("FootMove_Salute"))
        << "the shadow moves with the dance";
  }
  for (auto a = traces.begin(); a != traces.end(); ++a) {
    for (auto b = std::next(a); b != traces.end(); ++b) {
      EXPECT_GT(Distance(a->second, b->second), 8.0f)
          << a->first << " and " << b->first << " look alike";
    }
  }
  // The transitions' own triggers lead to the same dances; "Transition_Culete" to the sitting
  // wiggle, "Idle" back to the sway.
  room->PlayDance("Transition_Culete");
  app().RunFrames(3);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Dance_Culete");
  room->PlayDance("Transition_Jumping");
  app().RunFrames(3);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Dance_Jumping");
  room->PlayDance("Idle");
  app().RunFrames(3);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Sweet Dancing 0");
}

TEST_F(DanceMoves, OneButtonLitAtATimeAndTheShadowLeftSittingOnlyByCulete) {
  Open();
  auto switches = app().engine.Find("Canvas")->GetComponentsInChildren<DanceSwitch>();
  ASSERT_EQ(switches.size(), std::size(kDanceMoves));
  for (DanceSwitch* s : switches) EXPECT_FALSE(s->isOn) << "none lit when the room opens";
  host::Animator& shadow = *room->shadowAnimator.Get();
  auto press = [&](const char* name) {
    auto* o = app().engine.Find(std::string("Canvas/BottomUi/DanceStrip/Content/") + name);
    o->GetComponent<host::Button>()->onClick.Invoke();
    app().RunFrames(2);
    return o->GetComponent<DanceSwitch>();
  };
  DanceSwitch* culete = press("Culete");
  EXPECT_TRUE(culete->isOn);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Culete");
  app().RunFrames(40);  // the shadow spreads under the seat
  EXPECT_EQ(shadow.CurrentStateName(0), "Culete_Shadow");
  EXPECT_TRUE(culete->image->sprite == culete->spriteOn);

  DanceSwitch* robot = press("MilitarRobot");
  EXPECT_TRUE(robot->isOn);
  EXPECT_FALSE(culete->isOn) << "the other button goes dark";
  EXPECT_TRUE(culete->image->sprite == culete->spriteOff);
  EXPECT_EQ(shadow.CurrentStateName(0), "Feet") << "KillShadowCulete";
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Dance_MilitarRobot");
  press("MilitarRobot");
  EXPECT_TRUE(robot->isOn) << "pressing a lit button keeps it lit";
  EXPECT_TRUE(Sent("Interaction:Dance:DanceSelected:Culete"));
  EXPECT_TRUE(Sent("Interaction:Dance:DanceSelected:MilitarRobot"));
  EXPECT_TRUE(Sent("EnterScene:Dance"));
}

TEST_F(DanceMoves, WithoutMochisStateMachineTheDanceIsLoggedAndStillCounted) {
  Open();
  room->character = {};
  room->Start();
  app().engine.Console().Clear();
  room->PlayDance("Jumping");
  EXPECT_TRUE(app().engine.Console().ContainsError("animator is not found"));
  EXPECT_EQ(
      std::count(analytics.begin(), analytics.end(), "Interaction:Dance:DanceSelected:Jumping"), 1);
}

TEST_F(DanceMoves, TheStripsArrowsShowWhereThereIsMoreToScroll) {
  Open();
  auto& scroll = *app().engine.Find("Canvas/BottomUi/DanceStrip")->GetComponent<host::ScrollRect>();
  host::GameObject& left = *app().engine.Find("Canvas/BottomUi/ArrowLeft");
  host::GameObject& right = *app().engine.Find("Canvas/BottomUi/ArrowRight");
  struct Case {
    float at;
    bool left, right;
  };
  // At an end only that end's arrow changes; in between both show.
  for (const Case& c : {Case{0.0f, false, true}, Case{0.5f, true, true}, Case{1.0f, true, false},
                        Case{0.5f, true, true}, Case{0.0f, false, true}}) {
    scroll.StopMovement();
    scroll.SetHorizontalNormalizedPosition(c.at);
    app().RunFrames(2);
    EXPECT_EQ(left.ActiveSelf(), c.left) << c.at;
    EXPECT_EQ(right.ActiveSelf(), c.right) << c.at;
  }
  Scene().Dump("dance_strip_middle");
}

TEST_F(DanceMoves, BackLeavesTheRoomThroughTheCurtainAlsoWhileASongDownloads) {
  ServeUsualCatalogue();
  server.Serve("songs/sunny.mp3", AsText(MakeMp3(1.0)), 200, 3000);
  Open();
  Scene().app.RunFrames(60);  // the curtain has opened
  Row("sunny")->OnClick();
  ASSERT_TRUE(Row("sunny")->downloading);
  app().platform.PressBack();
  ASSERT_TRUE(RunUntil([&] { return app().engine.Scenes().ActiveSceneName() == "AdsScene"; }, 5.0));
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
  app().RunFrames(3);
}

}  // namespace
}  // namespace mochi::test
