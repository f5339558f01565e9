// The scripted headless run: steps reach the engine as frames, fingers and keys.

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"

using host::headless::HeadlessApp;
using host::headless::HeadlessScript;

namespace {
/// Records the touches and keys that reach components.
class Watcher : public host::Component {
 public:
  // Entries are kept in order of arrival, and the test compares the whole list, so an extra,
  // missing or swapped event fails it.
  std::vector<std::string> seen;
  void Update() override {
    auto& input = GetEngine().GetInput();
    for (const auto& t : input.Touches()) {
      // A finger that stays down adds no entry, so the list does not depend on how many frames a
      // tap is held for.
      if (t.phase == host::TouchPhase::Began || t.phase == host::TouchPhase::Ended) {
        seen.push_back((t.phase == host::TouchPhase::Began ? "down " : "up ") +
                       std::to_string(static_cast<int>(t.position.x)) + "," +
                       std::to_string(static_cast<int>(t.position.y)));
      }
    }
    if (input.BackPressed()) seen.push_back("back");
    if (input.LetterPressed('w')) seen.push_back("w");
  }
};
}  // namespace

TEST(HeadlessScript, StepsDriveFramesFingersAndKeys) {
  HeadlessApp app;
  // The screen is 1920 high. The script counts y from the top and touches count it from the
  // bottom, so the tap at 1820 arrives as 1920 - 1820 = 100.
  app.platform.os.screen = {1080, 1920, 420.0f, 1920};
  auto& watcher = app.engine.CreateObject("w").AddComponent<Watcher>();
  HeadlessScript script(app, {});
  int failures = script.Run(
      "# start\n"
      "fps 30\n"
      "wait 1\n"
      "tap 100 1820   # near the bottom left\n"
      "key back\n"
      "key W\n"
      "wait 2 frames\n"
      "log checkpoint\n");
  EXPECT_EQ(failures, 0);
  // One second at 30 fps gives 30 frames and "wait 2 frames" gives 2 more; the remaining 2 are run
  // by the other steps.
  EXPECT_EQ(app.engine.GetClock().FrameCount(), 34u);
  EXPECT_EQ(watcher.seen,
            (std::vector<std::string>{"down 100,100", "up 100,100", "back", "w"}));
  EXPECT_TRUE(app.engine.GetConsole().Contains("checkpoint"));
}

TEST(HeadlessScript, BadLinesAndMissingDevicesAreReportedAndTheRunGoesOn) {
  HeadlessApp app;
  bool shot = false;
  HeadlessScript script(app, {.screenshot = [&](const std::filesystem::path& p) {
                          shot = p.filename() == "a.png";
                          return true;
                        }});
  // The first three steps fail: an unknown word, a wait without a number, and a microphone step
  // with no microphone hook given. The screenshot succeeds because its hook returns true.
  int failures = script.Run("jump 3\nwait soon\nmic voice.wav\nscreenshot a.png\nwait 3 frames\n");
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(shot);
  // All three frames come from the last step, so neither a failed step nor the screenshot advances
  // the clock.
  EXPECT_EQ(app.engine.GetClock().FrameCount(), 3u);
  EXPECT_TRUE(app.engine.GetConsole().ContainsError("Script line 1 failed"));
  EXPECT_TRUE(app.engine.GetConsole().ContainsError("no scripted microphone"));
}
