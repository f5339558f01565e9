/*
 * Runs a small state machine, parsed from JSON, on an object in a headless app and checks what its
 * animator does as frames pass. Setting a parameter or trigger changes no state by itself; the
 * next step evaluates the transitions, so the tests set, step and then look. Events and exit calls
 * named in the JSON reach a listener component on the same object, which counts them. Further
 * tests sample the pose at a given state time and feed the parser broken machines, whose refusals
 * are looked up in the engine's console.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr const char* kMachine = R"({
  "parameters": [ {"name": "Go", "type": "trigger"}, {"name": "Busy", "type": "bool"} ],
  "poses": { "bob": { "parts": { "body": [[0, 0,0, 0, 1,1], [0.5, 0,-10, 10, 1.2,0.8], [1, 0,0, 0, 1,1]] },
                      "sprites": [ {"t": 0, "mouth": "closed"}, {"t": 0.5, "mouth": "open"} ] } },
  "layers": [ { "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1.0, "loop": true, "pose": "bob",
       "events": [{"time": 0.25, "function": "Tick", "argument": 7}]},
      {"name": "Jump", "length": 0.5, "events": [{"time": 0.0, "function": "Hop"}], "onExit": "Landed"},
      {"name": "Work", "length": 1.0, "loop": true},
      {"name": "Hurt", "length": 0.2}
    ],
    "transitions": [
      {"from": "Any State", "to": "Hurt", "conditions": [["Busy", "true"], ["Go", "trigger"]]},
      {"from": "Idle", "to": "Jump", "conditions": [["Go", "trigger"]]},
      {"from": "Jump", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Work", "conditions": [["Busy", "true"]]},
      {"from": "Work", "to": "Idle", "conditions": [["Busy", "false"]]},
      {"from": "Hurt", "to": "Idle", "exitTime": 1.0}
    ] } ]
})";

class Listener : public host::Component {
 public:
  // The strings must match the "function" and "onExit" names in the JSON, as the calls are bound
  // by name.
  MOCHI_HANDLERS(host::On("Tick", &Listener::Tick), host::On("Hop", &Listener::Hop),
                 host::On("Landed", &Listener::Landed))
  void Tick(int v) { ticks.push_back(v); }
  void Hop() { ++hops; }
  void Landed() { ++landed; }
  std::vector<int> ticks;
  int hops = 0;
  int landed = 0;
};

struct AnimatorFixture : ::testing::Test {
  platform::headless::HeadlessApp app;
  host::GameObject& object = app.engine.CreateObject("Mochi");
  Listener& listener = object.AddComponent<Listener>();
  // Members are initialised in the order they are declared, so this one has to stay below object,
  // which the lambda uses.
  host::Animator& animator = [this]() -> host::Animator& {
    auto& a = object.AddComponent<host::Animator>();
    a.SetController(host::AnimatorController::Parse(kMachine, "test"));
    return a;
  }();
};

}  // namespace

TEST_F(AnimatorFixture, TriggersBooleansExitTimeAndAnyState) {
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");
  animator.SetTrigger("Go");
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");  // advances in the animation phase
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Jump");
  EXPECT_FALSE(animator.IsTriggerSet("Go"));  // used up
  // Jump lasts 0.5 s and leaves at its full length, so 0.55 s is enough to be back in Idle.
  app.RunSeconds(0.55);
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");
  // Hop sits at time 0.0, so an event on the very start of a state must fire, and fire once.
  EXPECT_EQ(listener.hops, 1);
  EXPECT_EQ(listener.landed, 1);

  animator.SetBool("Busy", true);
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Work");
  animator.SetTrigger("Go");  // any-state transition needs Busy and Go
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Hurt");
  // Busy is cleared before Hurt runs out, since Idle would otherwise move on to Work at once.
  animator.SetBool("Busy", false);
  app.RunSeconds(0.3);
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");
}

TEST_F(AnimatorFixture, EventsFireOnEveryLoopAndExitHooksSeeTheLeftState) {
  std::vector<std::string> left;
  const auto id =
      animator.AddStateExitHook([&](host::Animator&, const host::AnimatorStateInfo& info, int) {
        left.push_back(info.name);
      });
  app.RunSeconds(2.5);
  // In 2.5 s the one-second loop passes 0.25 three times, at 0.25, 1.25 and 2.25, and each pass
  // hands over the argument 7.
  EXPECT_EQ(listener.ticks, (std::vector<int>{7, 7, 7}));
  animator.SetBool("Busy", true);  // or Work would go straight back to Idle
  animator.Play("Work");
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Work");
  // One entry after two full loops and one change of state: starting the loop again does not count
  // as leaving Idle.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], "Idle");
  animator.RemoveStateExitHook(id);
  // With Busy false, Work goes back to Idle. That is a second exit, which the removed hook must
  // not record.
  animator.SetBool("Busy", false);
  app.Step();
  EXPECT_EQ(left.size(), 1u);
}

TEST_F(AnimatorFixture, DisabledMachineHoldsItsStateAndUnknownNamesAreLoggedOnce) {
  animator.SetEnabled(false);
  // The trigger is set while the machine is off and has to survive the five idle frames, because
  // the first step after enabling uses it for the jump.
  animator.SetTrigger("Go");
  app.RunFrames(5);
  EXPECT_EQ(animator.CurrentStateName(0), "Idle");
  animator.SetEnabled(true);
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Jump");

  animator.SetTrigger("Nope");
  animator.SetTrigger("Nope");
  animator.SetBool("Go", true);  // a trigger, not a boolean
  // Two calls with the same unknown name leave one message, so a wrong name used in each frame
  // does not flood the console.
  EXPECT_EQ(app.engine.Console().Count("'Nope' does not exist"), 1);
  EXPECT_TRUE(app.engine.Console().ContainsError("'Go' is of another type"));
  animator.Play("Missing");
  EXPECT_TRUE(app.engine.Console().ContainsError("no state 'Missing'"));
}

TEST_F(AnimatorFixture, PoseFollowsTheStateTime) {
  // Half of the one-second Idle state lands on the pose's middle key. The tolerances leave room
  // for the frame time not hitting 0.5 exactly.
  app.RunSeconds(0.5);
  host::PoseSample pose = animator.SamplePose(0);
  EXPECT_EQ(pose.pose, "bob");
  EXPECT_NEAR(pose.progress, 0.5f, 0.02f);
  ASSERT_EQ(pose.parts.size(), 1u);
  EXPECT_NEAR(pose.parts[0].offset.y, -10.0f, 0.5f);
  EXPECT_NEAR(pose.parts[0].scale.x, 1.2f, 0.01f);
  ASSERT_EQ(pose.sprites.size(), 1u);
  EXPECT_EQ(pose.sprites[0].second, "open");
  app.RunSeconds(0.25);
  pose = animator.SamplePose(0);
  // At 0.75 the body is halfway between the keys at 0.5 and 1, so y is halfway between -10 and 0.
  EXPECT_NEAR(pose.parts[0].offset.y, -5.0f, 0.6f);
}

TEST(AnimatorController, BrokenFilesAreRefusedWithAReason) {
  platform::headless::HeadlessApp app;
  // Each machine breaks one rule: text that is not JSON, no layers, a target state that is not
  // there, a trigger compared with "true", and a transition that nothing could set off.
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{", "parse"},
      {R"({"parameters": [], "layers": []})", "no layer"},
      {R"({"parameters": [], "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
       "unknown state 'B'"},
      {R"({"parameters": [{"name": "T", "type": "trigger"}], "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["T", "true"]]}]}]})",
       "does not fit"},
      {R"({"parameters": [], "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
       "neither conditions nor exit time"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(host::AnimatorController::Parse(c.json, "case")) << c.json;
    // All cases write to the same console, so each reason needs wording that the messages of
    // earlier cases do not contain.
    EXPECT_TRUE(app.engine.Console().ContainsError(c.reason)) << c.reason;
  }
  EXPECT_FALSE(host::AnimatorController::Load("/nonexistent/machine.json"));
  // An animator without a controller answers no state and does nothing.
  auto& a = app.engine.CreateObject("x").AddComponent<host::Animator>();
  a.SetTrigger("Go");
  app.Step();
  EXPECT_EQ(a.CurrentStateName(0), "");
}
