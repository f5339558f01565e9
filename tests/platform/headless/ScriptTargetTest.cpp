// The script interpreter on a target of another platform, one numbered line at a time (as the
// browser page runs it): its steps reach the target's frames, fingers and keys, with the target's
// own screen height, and failed lines are logged with the number they were given.

#include <gtest/gtest.h>

#include "host/os/Input.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"

namespace {

/// A target that runs a headless engine but keeps its own fingers, keys and screen height.
class OtherTarget : public platform::headless::ScriptTarget {
 public:
  explicit OtherTarget(platform::headless::HeadlessApp& app)
      : ScriptTarget(app.engine), app_(app) {}
  void Step(double seconds) override {
    frames.push_back(seconds);
    app_.Step(seconds);
  }
  void RunFrames(int count, double fps) override {
    for (int i = 0; i < count; ++i) Step(1.0 / fps);
  }
  void RunSeconds(double seconds, double fps) override {
    RunFrames(static_cast<int>(seconds * fps + 0.5), fps);
  }
  bool Quit() const override { return false; }
  host::TouchTracker& Touches() override { return fingers; }
  int ScreenHeight() const override { return 1000; }
  void PressBack() override { keys.push_back("back"); }
  void PressLetter(char letter) override { keys.push_back(std::string(1, letter)); }
  void Type(const std::string& text) override { keys.push_back("type " + text); }

  host::TouchTracker fingers;
  std::vector<double> frames;
  std::vector<std::string> keys;

 private:
  platform::headless::HeadlessApp& app_;
};

TEST(ScriptTarget, LinesRunOnTheTargetsFramesFingersAndKeysAndFailuresKeepTheirNumber) {
  platform::headless::HeadlessApp app;
  OtherTarget target(app);
  platform::headless::HeadlessScript script(target, {});
  EXPECT_TRUE(script.RunLine("fps 50", 1));
  EXPECT_TRUE(script.RunLine("down 10 990 2", 2));
  // Origin at the top left of the target's 1000 pixels: y 990 is 10 above the bottom.
  const std::vector<host::Touch> touches = target.fingers.NextFrame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].fingerId, 2);
  EXPECT_EQ(touches[0].position, glm::vec2(10.0f, 10.0f));
  EXPECT_TRUE(script.RunLine("tap 5 5", 3));
  EXPECT_EQ(target.frames, (std::vector<double>{0.02, 0.02}));  // down, a frame, up, a frame
  EXPECT_TRUE(script.RunLine("wait 3 frames", 4));
  EXPECT_EQ(target.frames.size(), 5u);
  EXPECT_TRUE(script.RunLine("key back", 5));
  EXPECT_TRUE(script.RunLine("key Q", 6));
  EXPECT_TRUE(script.RunLine("type hi there", 7));
  EXPECT_EQ(target.keys, (std::vector<std::string>{"back", "q", "type hi there"}));
  EXPECT_TRUE(script.RunLine("log marker", 8));
  EXPECT_TRUE(script.RunLine("expect log marker", 9));
  EXPECT_FALSE(script.RunLine("expect log marker", 41));
  EXPECT_FALSE(script.RunLine("screenshot x.png", 42));  // this target has no renderer device
  EXPECT_TRUE(app.engine.Console().Contains("Script line 41 failed: expect log marker"));
  EXPECT_TRUE(app.engine.Console().Contains("Script line 42 failed: screenshot x.png"));
}

}  // namespace
