/*
 * Loads Mochi's state machine from its data file and checks it in two ways. First it is read as
 * data: the triggers, states, default state and poses that are looked up by name or index. Then it
 * is played by an Animator on an object that also carries a receiver, which counts the handler
 * calls made by the note clips. Each trigger is set first and the app stepped afterwards, because
 * the state is expected to change in that step.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class NoteReceiver : public host::Component {
 public:
  // Eight event names lead to one method, so the count says how many notes were reported, not
  // which ones.
  MOCHI_HANDLERS(
      host::On("ActivarDO", &NoteReceiver::Note), host::On("ActivarRE", &NoteReceiver::Note),
      host::On("ActivarMI", &NoteReceiver::Note), host::On("ActivarFA", &NoteReceiver::Note),
      host::On("ActivarSOL", &NoteReceiver::Note), host::On("ActivarLA", &NoteReceiver::Note),
      host::On("ActivarSI", &NoteReceiver::Note), host::On("ActivarDO_02", &NoteReceiver::Note))
  void Note() { ++notes; }
  int notes = 0;
};

}  // namespace

TEST(MochiStateMachine, OffersEveryNameTheVoiceLoopReactionsPianoAndDancesUse) {
  platform::headless::HeadlessApp app;
  auto machine = host::AnimatorController::Load(app.platform.DataPath() / "animation/mochi.json");
  ASSERT_TRUE(machine);
  const char* triggers[] = {"Listen",
                            "Talking",
                            "Listen_Stop",
                            "StopTalking",
                            "SPIN_around",
                            "Eating Fruit Slice",
                            "DO",
                            "RE",
                            "MI",
                            "FA",
                            "SOL",
                            "LA",
                            "SI",
                            "DO 2",
                            "PLAY_STANDBY",
                            "Culete",
                            "Idle",
                            "Transition_Jumping_High",
                            "Transition_Dance_Pellorin",
                            "Transition_Jumping",
                            "Transition_Dancing_Kestmund",
                            "Transition_MilitarRobot",
                            "Transition_FootLateral",
                            "Transition_FootLateral_Short_B",
                            "Transition_FootMove_Salute",
                            "Transition_BreakFinger",
                            "Transition_Culete"};
  for (const char* t : triggers) {
    // FindParameter gives an index, negative when the name is missing. The assertion has to come
    // before the index is turned into an unsigned subscript.
    const int i = machine->FindParameter(t);
    ASSERT_GE(i, 0) << t;
    EXPECT_EQ(machine->Parameters()[static_cast<std::size_t>(i)].type,
              host::AnimatorParameterType::Trigger)
        << t;
  }
  // Looked up apart from the list above, which demands the type Trigger; here only the name is
  // required.
  EXPECT_GE(machine->FindParameter("IsTalking"), 0);
  for (const char* s : {"Sweet Dancing 0", "Listen_B", "Listen_Stay"}) {
    EXPECT_GE(machine->Layers()[0].FindState(s), 0) << s;
  }
  EXPECT_EQ(
      machine->Layers()[0].states[static_cast<std::size_t>(machine->Layers()[0].defaultState)].name,
      "Sweet Dancing 0");
  // Every state carries a pose for the renderer.
  for (const host::AnimatorState& s : machine->Layers()[0].states) EXPECT_GE(s.pose, 0) << s.name;

  // Each note animation calls its note's handler once; then Mochi waits at the piano.
  host::GameObject& mochi = app.engine.CreateObject("Mochi");
  auto& receiver = mochi.AddComponent<NoteReceiver>();
  auto& animator = mochi.AddComponent<host::Animator>();
  animator.SetController(machine);
  // The state's name is the trigger's with "Play_" in front, space included: "DO 2" leads to
  // "Play_DO 2", though its handler is spelt ActivarDO_02.
  for (const char* note : {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO 2"}) {
    animator.SetTrigger(note);
    app.Step();
    EXPECT_EQ(animator.CurrentStateName(0), std::string("Play_") + note);
    // Long enough for each note's clip to finish and for the machine to move on without another
    // trigger. The next note therefore starts from PLAY_STANDBY.
    app.RunSeconds(0.6);
    EXPECT_EQ(animator.CurrentStateName(0), "PLAY_STANDBY");
  }
  // Eight notes with one call each. A clip that reported twice, or not at all, would shift the
  // sum.
  EXPECT_EQ(receiver.notes, 8);
  // A dance, and back to idle.
  animator.SetTrigger("Transition_MilitarRobot");
  // The dance is entered straight from PLAY_STANDBY, without a stop at idle.
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Dance_MilitarRobot");
  // Sampled while the dance is current, so it is the dance's own pose that must have parts.
  EXPECT_FALSE(animator.SamplePose(0).parts.empty());
  // Idle breaks off the dance: the state is checked after a single step, with no time given for
  // the clip to run out.
  animator.SetTrigger("Idle");
  app.Step();
  EXPECT_EQ(animator.CurrentStateName(0), "Sweet Dancing 0");
}
