// The engine's frame, lifecycle, handlers by name, destruction and scenes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/thread/MainThreadQueue.h"
#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

namespace {

// Points at the running test's notes from SetUp to TearDown and is null otherwise, when Note drops
// what it is given. The tests keep their HeadlessApp as a local, so it is gone before TearDown,
// and anything noted while it goes still has a vector to land in.
std::vector<std::string>* journal = nullptr;
void Note(std::string what) {
  if (journal) journal->push_back(std::move(what));
}

/// Writes every lifecycle call and every handler it receives to the journal.
class Recorder : public host::Component {
 public:
  // The strings are the names that SendMessage and Invoke look up, so they must match what the
  // tests pass. The parameter type of each method decides which argument its handler accepts.
  MOCHI_HANDLERS(host::On("Ping", &Recorder::Ping), host::On("Points", &Recorder::Points),
                 host::On("Label", &Recorder::Label), host::On("Flag", &Recorder::Flag),
                 host::On("Ratio", &Recorder::Ratio), host::On("Later", &Recorder::Later))
  std::string tag = "r";
  void Awake() override { Note(tag + ".Awake"); }
  void OnEnable() override { Note(tag + ".OnEnable"); }
  void Start() override { Note(tag + ".Start"); }
  void Update() override { Note(tag + ".Update"); }
  void OnDisable() override { Note(tag + ".OnDisable"); }
  void OnDestroy() override { Note(tag + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(tag + (paused ? ".Pause" : ".Resume")); }
  void Ping() { Note(tag + ".Ping"); }
  void Points(int n) { Note(tag + ".Points " + std::to_string(n)); }
  void Label(std::string s) { Note(tag + ".Label " + s); }
  void Flag(bool b) { Note(tag + ".Flag " + (b ? "true" : "false")); }
  void Ratio(float f) { Note(tag + ".Ratio " + std::to_string(f)); }
  void Later() { Note(tag + ".Later"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &notes; }
  void TearDown() override { journal = nullptr; }
  // The tag is set only after AddComponent has returned, so a call made from inside AddComponent
  // would be noted under the default "r". The tests that check Awake by tag therefore add their
  // recorders in a Build, a scene builder or a prefab, where waking waits until the building is
  // done.
  Recorder& Add(host::GameObject& o, std::string tag) {
    auto& r = o.AddComponent<Recorder>();
    r.tag = std::move(tag);
    return r;
  }
  std::vector<std::string> notes;
};

/// Notes each phase of the frame it can see from a component.
class PhaseProbe : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("Delayed", &PhaseProbe::Delayed))
  void Start() override {
    Note("start");
    // With a delay of zero the call still does not run inside Start: it comes later in the same
    // frame, after the updates.
    Invoke("Delayed", 0.0f);
    StartSequence(Steps());
  }
  void Update() override {
    if (!updated_) Note("update");
    updated_ = true;
  }
  void OnDestroy() override { Note("destroy"); }
  void Delayed() {
    Note("delayed call");
    // Neither request acts at once. Both are carried out near the end of the frame, after the
    // animation hook, and the destruction comes before the new scene is built.
    GetEngine().Scenes().LoadScene("Next");
    GetEngine().Destroy(Object());
  }
  host::Task Steps() {
    // The wait comes before the note, so "sequence" can appear at the earliest in the frame after
    // the one that started it.
    co_await host::NextFrame{};
    Note("sequence");
  }

 private:
  bool updated_ = false;
};

}  // namespace

// The expected list covers two frames, the second beginning at the second "input hook". Each of
// the four hooks appears once in both. The object of the new scene wakes and starts in the frame
// that builds it, but gets its first Update only in the next one.
TEST_F(EngineTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
  HeadlessApp app;
  auto& e = app.engine;
  e.Scenes().Register("Next", [this](host::Engine& engine) {
    Note("next scene built");
    Add(engine.CreateObject("next"), "next");
  });
  e.AddFrameHook(host::FramePhase::Input, [] { Note("input hook"); });
  e.AddFrameHook(host::FramePhase::BeforeSequences, [] { Note("requests hook"); });
  e.AddFrameHook(host::FramePhase::AnimationPhysics, [] { Note("animation hook"); });
  e.AddFrameHook(host::FramePhase::Submit, [] { Note("submit hook"); });
  e.CreateObject("probe").AddComponent<PhaseProbe>();
  e.MainThread().Post([] { Note("main-thread job"); });
  app.Step();  // start, update; the sequence suspended in Start waits for the next frame
  app.Step();
  const std::vector<std::string> expected = {
      "input hook",    "main-thread job", "start",       "update",           "requests hook",
      "delayed call",  "animation hook",  "destroy",     "next scene built", "next.Awake",
      "next.OnEnable", "next.Start",      "submit hook", "input hook",       "next.Update",
      "requests hook", "animation hook",  "submit hook"};
  // The old scene goes before the new one is built, and the new one starts before the frame is
  // drawn; the sequence never ran: its component was destroyed before the next frame.
  EXPECT_EQ(notes, expected);
}

TEST_F(EngineTest, SequencesResumeAfterUpdatesAndBeforeDelayedCalls) {
  HeadlessApp app;
  struct Probe : host::Component {
    MOCHI_HANDLERS(host::On("Delayed", &Probe::Delayed))
    void Start() override {
      StartSequence(Steps());
      // The delay must not be zero: as with PhaseProbe, the call would then fire in the first
      // frame and be lost to notes.clear(). At 0.01 s it falls in the second frame, the one in
      // which the sequence resumes, so their order can be compared.
      Invoke("Delayed", 0.01f);
    }
    void Update() override { Note("update"); }
    void Delayed() { Note("delayed"); }
    host::Task Steps() {
      co_await host::NextFrame{};
      Note("sequence");
    }
  };
  app.engine.CreateObject("p").AddComponent<Probe>();
  app.Step();
  notes.clear();
  app.Step();
  EXPECT_EQ(notes, (std::vector<std::string>{"update", "sequence", "delayed"}));
}

TEST_F(EngineTest, BuilderCreatesEveryComponentBeforeAnyAwakeAndStartsBeforeUpdate) {
  HeadlessApp app;
  struct Finder : host::Component {
    // The object looked for is created after this component. Finding it shows that no Awake runs
    // until the scene's builder has made everything.
    void Awake() override { Note(GetEngine().FindByName("late") ? "found late" : "late missing"); }
  };
  app.engine.Scenes().Register("S", [this](host::Engine& e) {
    e.CreateObject("early").AddComponent<Finder>();
    Add(e.CreateObject("late"), "late");
  });
  app.engine.Scenes().LoadScene("S");
  app.Step();  // built at the frame's end and started before it is drawn
  EXPECT_EQ(notes,
            (std::vector<std::string>{"found late", "late.Awake", "late.OnEnable", "late.Start"}));
  notes.clear();
  app.Step();
  app.Step();
  EXPECT_EQ(notes, (std::vector<std::string>{"late.Update", "late.Update"}));
}

TEST_F(EngineTest, InactiveObjectsWakeWhenActivatedAndDisabledComponentsDoNotStart) {
  HeadlessApp app;
  // Pointers carry the objects out of the Build, since a reference could not be bound before the
  // lambda has created them.
  host::GameObject* panelPtr = nullptr;
  Recorder* otherPtr = nullptr;
  app.engine.Build([&] {
    panelPtr = &app.engine.CreateObject("panel");
    // The panel is switched off before it gets its child, so the child's component is not even
    // woken. The disabled component on an active object differs: it gets its Awake, but neither
    // OnEnable nor Start.
    panelPtr->SetActive(false);
    Add(app.engine.CreateObject("child", panelPtr), "c");
    otherPtr = &Add(app.engine.CreateObject("other"), "o");
    otherPtr->SetEnabled(false);
  });
  auto& panel = *panelPtr;
  auto& other = *otherPtr;
  EXPECT_EQ(notes, (std::vector<std::string>{"o.Awake"}));
  app.Step();
  EXPECT_EQ(notes.size(), 1u);
  panel.SetActive(true);
  app.Step();
  panel.SetActive(false);
  // No Step follows, so the OnDisable and OnEnable expected at the end of the list have to come
  // straight from SetActive and SetEnabled. A Start for "o" would need another frame.
  other.SetEnabled(true);
  EXPECT_EQ(notes, (std::vector<std::string>{"o.Awake", "c.Awake", "c.OnEnable", "c.Start",
                                             "c.Update", "c.OnDisable", "o.OnEnable"}));
}

TEST_F(EngineTest, HandlerArgumentsAreCheckedByType) {
  HeadlessApp app;
  auto& obj = app.engine.CreateObject("target");
  Add(obj, "a");
  notes.clear();
  struct Case {
    const char* handler;
    host::Value arg;
    const char* expectedNote;  // null: not called
  };
  // An empty argument reaches an int handler as 0. Types are otherwise not converted: the integer
  // 2 is refused by a float handler, just as text is refused by an int one.
  const Case cases[] = {
      {"Ping", {}, "a.Ping"},
      {"Ping", host::Value(7), "a.Ping"},  // a zero-argument handler ignores the argument
      {"Points", host::Value(3), "a.Points 3"},
      {"Points", {}, "a.Points 0"},
      {"Label", host::Value("song"), "a.Label song"},
      {"Flag", host::Value(true), "a.Flag true"},
      {"Ratio", host::Value(0.5f), "a.Ratio 0.500000"},
      {"Points", host::Value("three"), nullptr},
      {"Label", host::Value(1), nullptr},
      {"Ratio", host::Value(2), nullptr},
  };
  for (const Case& c : cases) {
    notes.clear();
    app.engine.Console().Clear();
    // The result says that a receiver with this name exists, not that it ran. An argument of the
    // wrong type still returns true and shows up only as a console error, while an unknown name
    // returns false, as the next test checks.
    EXPECT_TRUE(obj.SendMessage(c.handler, c.arg)) << c.handler;
    if (c.expectedNote) {
      EXPECT_EQ(notes, std::vector<std::string>{c.expectedNote});
      EXPECT_TRUE(app.engine.Console().Lines().empty());
    } else {
      EXPECT_TRUE(notes.empty()) << c.handler;
      EXPECT_TRUE(app.engine.Console().ContainsError(c.handler));
    }
  }
}

TEST_F(EngineTest, DeliveryReachesEveryComponentWithTheHandlerAndReportsAMissingReceiver) {
  HeadlessApp app;
  auto& obj = app.engine.CreateObject("target");
  Add(obj, "a");
  // It stands between the two recorders, so delivery has to pass over a component without the
  // handler and go on to the next.
  obj.AddComponent<PhaseProbe>();  // has no Ping
  Add(obj, "b");
  notes.clear();
  EXPECT_TRUE(obj.SendMessage("Ping"));
  EXPECT_EQ(notes, (std::vector<std::string>{"a.Ping", "b.Ping"}));
  EXPECT_FALSE(obj.SendMessage("Nobody"));
  EXPECT_TRUE(app.engine.Console().ContainsError("SendMessage Nobody has no receiver"));
}

TEST_F(EngineTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsReportIt) {
  HeadlessApp app;
  auto& parent = app.engine.CreateObject("parent");
  auto& p = Add(parent, "p");
  auto& kid = Add(app.engine.CreateObject("kid", &parent), "k");
  host::Ref<host::Component> parentRef = p.GetRef();
  host::Ref<host::GameObject> kidObject = kid.Object().GetRef();
  app.Step();
  notes.clear();
  // Destroy only marks the parent and, with it, the kid: both refs and the path lookup keep
  // working until the next Step ends.
  app.engine.Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there for the rest of the frame
  EXPECT_NE(app.engine.Find("parent/kid"), nullptr);
  app.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_TRUE(parentRef.IsDestroyed());
  EXPECT_FALSE(kidObject);
  EXPECT_EQ(app.engine.Find("parent"), nullptr);
  // This frame's updates still ran; children are torn down before their parent.
  EXPECT_EQ(notes, (std::vector<std::string>{"p.Update", "k.Update", "k.OnDisable", "p.OnDisable",
                                             "k.OnDestroy", "p.OnDestroy"}));
}

TEST_F(EngineTest, DelayedCallsFireInDueOrderAndEndWithTheirComponent) {
  HeadlessApp app;
  auto& a = Add(app.engine.CreateObject("a"), "a");
  auto& b = Add(app.engine.CreateObject("b"), "b");
  // The calls are requested out of order to show that the due time decides: 0.05 comes before
  // 0.10. Where two are due together, as b's Later and a's Ping are at 0.05, the one requested
  // first runs first.
  a.Invoke("Later", 0.10f);
  b.Invoke("Later", 0.05f);
  a.Invoke("Ping", 0.05f);
  a.Invoke("Missing", 0.02f);
  b.Invoke("Ping", 0.2f);
  // Cancelling by name affects this component only: a's call of the same name still fires.
  b.CancelInvoke("Ping");
  EXPECT_TRUE(a.IsInvoking("Later"));
  app.RunFrames(12, 100.0);  // 0.12 s
  app.engine.Destroy(b.Object());
  std::vector<std::string> calls;
  // The journal also holds the lifecycle calls and an Update for each frame, so only the delayed
  // calls are picked out for the comparison.
  for (const auto& n : notes) {
    if (n.find("Later") != std::string::npos || n.find("Ping") != std::string::npos) {
      calls.push_back(n);
    }
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Later", "a.Ping", "a.Later"}));
  EXPECT_TRUE(app.engine.Console().ContainsError("Missing"));
  EXPECT_FALSE(a.IsInvoking("Later"));
}

TEST_F(EngineTest, InvokeRepeatingFiresAtItsRateUntilCancelled) {
  HeadlessApp app;
  auto& a = Add(app.engine.CreateObject("a"), "a");
  a.InvokeRepeating("Ping", 0.1f, 0.25f);
  app.RunFrames(70, 100.0);  // 0.7 s: at 0.1, 0.35, 0.6
  // Without a name, every call of the component is cancelled. The next would have been due at 0.85
  // s and the one after at 1.1 s, both within the 50 further frames that run to 1.2 s, so a count
  // of 3 shows that the repeating stopped.
  a.CancelInvoke();
  app.RunFrames(50, 100.0);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "a.Ping"), 3);
}

TEST_F(EngineTest, PauseAndResumeReachActiveComponents) {
  HeadlessApp app;
  app.engine.Build([&] {
    Add(app.engine.CreateObject("a"), "a");
    auto& hidden = app.engine.CreateObject("hidden");
    Add(hidden, "h");
    // Made inactive before the Build ends, this object is never woken, and pausing passes it by.
    hidden.SetActive(false);
  });
  notes.clear();
  // Both calls reach the components directly, with no Step between them.
  app.engine.SetPaused(true);
  app.engine.SetPaused(false);
  EXPECT_EQ(notes, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(EngineTest, ObjectsAreFoundByPathNameAndTag) {
  HeadlessApp app;
  auto& canvas = app.engine.CreateObject("Canvas");
  auto& panel = app.engine.CreateObject("Panel", &canvas);
  auto& button = app.engine.CreateObject("Button", &panel);
  button.tag = "Player";
  EXPECT_EQ(app.engine.Find("Canvas/Panel/Button"), &button);
  EXPECT_EQ(canvas.Find("Panel/Button"), &button);
  // A path has to name each level: Button lies under Panel, so leaving Panel out finds nothing.
  EXPECT_EQ(app.engine.Find("Canvas/Button"), nullptr);
  EXPECT_EQ(app.engine.FindByName("Button"), &button);
  EXPECT_EQ(button.Path(), "Canvas/Panel/Button");
  EXPECT_EQ(app.engine.FindWithTag("Player"), std::vector<host::GameObject*>{&button});
  // With no parent the button becomes a root object, so its path shrinks to its own name and the
  // panel loses it as a child.
  button.SetParent(nullptr);
  EXPECT_EQ(app.engine.Find("Button"), &button);
  EXPECT_EQ(panel.ChildCount(), 0u);
}

TEST_F(EngineTest, WorldTransformsComposeThroughParents) {
  HeadlessApp app;
  auto& parent = app.engine.CreateObject("parent");
  parent.transform.localPosition = {10.0f, 0.0f, 0.0f};
  parent.transform.localScale = {2.0f, 2.0f, 2.0f};
  parent.transform.SetLocalAngleZ(90.0f);
  auto& child = app.engine.CreateObject("child", &parent);
  child.transform.localPosition = {1.0f, 0.0f, 0.0f};
  // Scale comes first, then rotation, then position: (1, 0, 0) doubled is (2, 0, 0), turned by 90
  // degrees it is (0, 2, 0), and moved by the parent's position it is (10, 2, 0).
  glm::vec3 world = child.WorldPosition();
  EXPECT_NEAR(world.x, 10.0f, 1e-4f);
  EXPECT_NEAR(world.y, 2.0f, 1e-4f);
  // Setting a world position goes the other way: less the parent's position it is (0, -4, 0),
  // turned back by 90 degrees (-4, 0, 0), and halved (-2, 0, 0), which becomes the local position.
  child.SetWorldPosition({10.0f, -4.0f, 0.0f});
  EXPECT_NEAR(child.transform.localPosition.x, -2.0f, 1e-4f);
}

TEST_F(EngineTest, PrefabsBuildUnderAParentAndWakeWhenComplete) {
  HeadlessApp app;
  auto& parent = app.engine.CreateObject("list");
  // A prefab is a function that builds its objects under the given parent and returns the root.
  // "built" is noted before item.Awake, so waking waits for the function to return. No Step runs,
  // so no Start is expected.
  host::Prefab item = [this](host::Engine& e, host::GameObject* under) -> host::GameObject& {
    auto& root = e.CreateObject("item", under);
    Add(root, "item");
    Note("built");
    return root;
  };
  host::GameObject& made = app.engine.Instantiate(item, &parent);
  EXPECT_EQ(made.Parent(), &parent);
  EXPECT_EQ(notes, (std::vector<std::string>{"built", "item.Awake", "item.OnEnable"}));
}

TEST_F(EngineTest, ProcessWideObjectsLiveAsLongAsTheirEngine) {
  struct Counter {
    int value = 0;
  };
  {
    // The inner block ends this app before the next one is made, so a value that outlived its
    // engine would show up in the fresh one.
    HeadlessApp app;
    app.engine.Global<Counter>().value = 5;
    EXPECT_EQ(&app.engine.Global<Counter>(), &app.engine.Global<Counter>());
    EXPECT_EQ(app.engine.Global<Counter>().value, 5);
  }
  HeadlessApp fresh;
  // This has to come before the Global call below: TryGlobal only looks, while Global creates the
  // object when it is first asked for.
  EXPECT_EQ(fresh.engine.TryGlobal<Counter>(), nullptr);
  EXPECT_EQ(fresh.engine.Global<Counter>().value, 0);
}

TEST_F(EngineTest, ClockFollowsTheStepsAndTheTimeScale) {
  HeadlessApp app;
  app.RunFrames(30, 60.0);
  auto& clock = app.engine.Clock();
  EXPECT_EQ(clock.FrameCount(), 30u);
  EXPECT_NEAR(clock.Time(), 0.5f, 1e-5f);
  clock.SetTimeScale(0.5f);
  // The time scale of 0.5 turns this step of 0.1 s into 0.05 s: scaled time goes from 0.5 to 0.55,
  // unscaled time from 0.5 to 0.6.
  app.Step(0.1);
  EXPECT_NEAR(clock.DeltaTime(), 0.05f, 1e-6f);
  EXPECT_NEAR(clock.Time(), 0.55f, 1e-5f);
  EXPECT_NEAR(clock.UnscaledTime(), 0.6f, 1e-5f);
  app.RunSeconds(1.0, 30.0);
  // The count is 30 frames, the single step, and 30 more for one second at 30 frames a second.
  EXPECT_EQ(clock.FrameCount(), 61u);
}

namespace {

/// Makes another of itself when it starts: a chain of starts that never ends by itself.
class Breeder : public host::Component {
 public:
  // Shared by all instances and kept for the life of the process, so the test sets it to zero
  // before it begins.
  static inline int started = 0;
  void Start() override {
    ++started;
    Object().AddComponent<Breeder>();
  }
};

}  // namespace

TEST_F(EngineTest, StartsThatKeepMakingComponentsStillLetEveryFrameEnd) {
  HeadlessApp app;
  Breeder::started = 0;
  app.engine.CreateObject("breeder").AddComponent<Breeder>();
  app.Step();
  // More than one start in a single Step shows that new components are started in the same frame.
  // Step returning at all shows that there is a limit, since each start leaves another component
  // waiting.
  const int first = Breeder::started;
  EXPECT_GT(first, 1);  // what a start made started before the draw, for a few rounds
  app.Step();
  EXPECT_GT(Breeder::started, first);  // the chain goes on in the next frame, bounded in each
  EXPECT_LT(Breeder::started, 100);
}
