// Step sequences: order, waits, the one callback, and their end with their component.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

namespace {

// Anything with an IsDone method can be awaited. The test keeps the object and passes a pointer,
// so the flag it sets later is the one the wait reads.
struct Poll {
  bool done = false;
  bool IsDone() const { return done; }
};

class Runner : public host::Component {
 public:
  // Must be set before a sequence starts, because a body writes its first entry inside
  // StartSequence.
  std::vector<std::string>* log = nullptr;

  // The name is taken by value so that it lives in the coroutine's own state; a reference to the
  // caller's temporary would dangle after the first wait. The wait after the last entry means that
  // the sequence ends one frame later than it last logs.
  host::Task Count(std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
      log->push_back(name + std::to_string(i));
      co_await host::NextFrame{};
    }
  }
  host::Task WaitFor(Poll* poll) {
    co_await *poll;
    log->push_back("poll done");
  }
  host::Task Sleep(float seconds) {
    co_await host::WaitSeconds{seconds};
    log->push_back("woke at frame " + std::to_string(GetEngine().Clock().FrameCount()));
  }
  host::Task Throws() {
    co_await host::NextFrame{};
    // Thrown after a wait, so it surfaces while the engine resumes the sequence and not in the
    // caller of StartSequence.
    throw std::runtime_error("boom");
  }
};

}  // namespace

TEST(Sequences, RunAtOnceThenOncePerFrameInStartOrder) {
  HeadlessApp app;
  std::vector<std::string> log;
  auto& r = app.engine.CreateObject("r").AddComponent<Runner>();
  r.log = &log;
  int doneA = 0;
  r.StartSequence(r.Count("a", 3), [&] { ++doneA; });
  r.StartSequence(r.Count("b", 2));
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
  // "a" logs in frames 1 and 2 and ends in frame 3. The fourth frame shows that its callback does
  // not run twice.
  app.RunFrames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2"}));
  EXPECT_EQ(doneA, 1);
}

TEST(Sequences, AwaitPollablesAndEngineTime) {
  HeadlessApp app;
  std::vector<std::string> log;
  auto& r = app.engine.CreateObject("r").AddComponent<Runner>();
  r.log = &log;
  Poll poll;
  r.StartSequence(r.WaitFor(&poll));
  r.StartSequence(r.Sleep(0.5f));
  app.RunFrames(10);
  EXPECT_TRUE(log.empty());
  poll.done = true;
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"poll done"}));
  // Eleven frames have passed by now, so this runs to frame 41, well beyond the wake-up.
  app.RunFrames(30);  // 0.5 s is reached at frame 30
  EXPECT_EQ(log.back(), "woke at frame 30");
}

TEST(Sequences, EndWithTheirComponentWithoutCallback) {
  HeadlessApp app;
  std::vector<std::string> log;
  auto& r = app.engine.CreateObject("r").AddComponent<Runner>();
  r.log = &log;
  bool called = false;
  r.StartSequence(r.Count("a", 10), [&] { called = true; });
  app.engine.Destroy(r.Object());
  app.RunFrames(5);
  // It still steps in the frame the destruction was asked for, never after.
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
  // The callback belongs to a sequence that finishes or fails, not to one cut off by destruction.
  EXPECT_FALSE(called);
}

TEST(Sequences, StoppedSequenceDoesNotResume) {
  HeadlessApp app;
  std::vector<std::string> log;
  auto& r = app.engine.CreateObject("r").AddComponent<Runner>();
  r.log = &log;
  host::SequenceId a = r.StartSequence(r.Count("a", 5));
  r.StartSequence(r.Count("b", 2));
  app.Step();
  // "a" has logged a0 and a1 and would go on to a4. "b" has only its final wait left, so three
  // more frames must add nothing.
  r.StopSequence(a);
  app.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

TEST(Sequences, AFailingSequenceIsLoggedAndStillEndsWithItsCallback) {
  HeadlessApp app;
  std::vector<std::string> log;
  auto& r = app.engine.CreateObject("r").AddComponent<Runner>();
  r.log = &log;
  bool called = false;
  r.StartSequence(r.Throws(), [&] { called = true; });
  // The first frame throws. The error stays inside the engine, which logs its text and keeps
  // stepping.
  app.RunFrames(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(app.engine.Console().ContainsError("boom"));
}
