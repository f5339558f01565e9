// The debug aids: the mute switch and the frame counter only in development builds, the tuning
// sliders writing the voice loop's values, the on-screen log and the age gate's receiver.

#include <gtest/gtest.h>

#include <cstdint>

#include "debug/DebugController.h"
#include "debug/DebugNumber.h"
#include "debug/DebugOverlays.h"
#include "debug/DebugTalking.h"
#include "debug/DebugText.h"
#include "debug/FPSDisplay.h"
#include "debug/VoiceLoopTuning.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "platform/headless/HeadlessScript.h"
#include "support/SceneFixture.h"

namespace mochi::test {
namespace {

/// The voice loop's values with the home scene's defaults, on a component of their own.
class VoiceLoopValues : public host::Component {
 public:
  // The mute switch writes this through the pointer handed over in the tuning, as the sliders do
  // with the values below.
  bool mute = false;
  // The sliders take their range from these starting values, so changing one also changes the
  // maximum expected in the slider test.
  float minimumAudioLevel = 0.006f;
  float volumeRetryTimeLongSecs = 0.8f;
  // A whole number, unlike the others, so what its slider gives loses its fraction.
  std::int32_t minimumRecordTimeMs = 300;
  float recordingAudioLevel = 0.002f;
};

// Builds the overlays over a scene with just a camera and the values they tune. The screen size
// matters: the counter's height and font size are worked out from 1920.
class DebugAids : public ::testing::Test, public SceneFixture {
 protected:
  explicit DebugAids(bool development = true) : SceneFixture(1080, 1920) {
    // Set before Build(), because the overlays are shown or hidden according to the kind of build.
    app.platform.os.developmentBuild = development;
    Build([&] {
      AddMainCamera();
      values = &app.engine.CreateObject("VoiceLoop").AddComponent<VoiceLoopValues>();
      VoiceLoopTuning tuning;
      // The tuning holds bare pointers into the component; this reference is how the sliders can
      // tell that it is gone before they write through them.
      tuning.owner = values->GetRef();
      tuning.muteListening = &values->mute;
      tuning.minimumAudioLevel = &values->minimumAudioLevel;
      tuning.volumeRetryTimeLongSecs = &values->volumeRetryTimeLongSecs;
      tuning.minimumRecordTimeMs = &values->minimumRecordTimeMs;
      tuning.recordingAudioLevel = &values->recordingAudioLevel;
      BuildDebugOverlays(app.engine, tuning);
    });
    app.RunFrames(2);
  }
  /// Script lines run on the app (presses find their targets by path).
  int Script(const std::string& text) {
    // Gives 0 when the lines succeed; a press that finds nothing to press gives 1.
    return platform::headless::HeadlessScript(app, {}).Run(text);
  }
  template <class T>
  T* At(const std::string& path) {
    // Find also returns hidden objects, which is why the release tests can still ask them for
    // their state. An unknown path gives null.
    host::GameObject* o = app.engine.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  FPSDisplay& Counter() { return *At<FPSDisplay>("DebugCanvas/FPS"); }

  // Points into the scene, so it must not be used once its object has been destroyed.
  VoiceLoopValues* values = nullptr;
};

class ReleaseDebugAids : public DebugAids {
 protected:
  // The scene is built in the base constructor, so the kind of build has to be passed in; setting
  // it afterwards would be too late.
  ReleaseDebugAids() : DebugAids(false) {}
};

TEST_F(DebugAids, InADevelopmentBuildTheSwitchMutesTheVoiceLoopAndTheCounterRuns) {
  EXPECT_EQ(Script("press DebugCanvas/MuteSwitch\n"), 0);
  EXPECT_TRUE(values->mute);
  EXPECT_EQ(Script("press DebugCanvas/MuteSwitch\n"), 0);
  EXPECT_FALSE(values->mute);

  // The label is renewed at intervals, not on each frame, so the counter needs some time before it
  // is read.
  app.RunSeconds(0.3);
  FPSDisplay& fps = Counter();
  EXPECT_EQ(fps.label, "FPS :60");
  EXPECT_EQ(fps.rect, glm::vec4(0, 0, 1080, 38));  // 2 × 1920 ÷ 100, whole
  EXPECT_EQ(fps.style.fontSize, 76);               // 2 × 1920 ÷ 50, whole
  EXPECT_EQ(fps.style.textColor, glm::vec4(0, 0, 0.5f, 1));
  EXPECT_EQ(fps.style.alignment, host::TextAnchor::UpperRight);
  EXPECT_EQ(fps.guiDepth, 2);
}

TEST_F(ReleaseDebugAids, InAReleaseTheSwitchTheTuningAndTheCounterAreHiddenAndNothingMutes) {
  // In a release the objects exist but are inactive, so they are looked up and asked, not expected
  // to be missing.
  EXPECT_FALSE(app.engine.Find("DebugCanvas/MuteSwitch")->ActiveInHierarchy());
  EXPECT_FALSE(app.engine.Find("DebugCanvas/TuneSwitch")->ActiveInHierarchy());
  EXPECT_FALSE(app.engine.Find("DebugCanvas/FPS")->ActiveInHierarchy());
  EXPECT_FALSE(app.engine.Find("DebugCanvas/DebugTalking")->ActiveInHierarchy());
  // Where the switch would be, a press reaches nothing of it.
  EXPECT_EQ(Script("press DebugCanvas/MuteSwitch\n"), 1);
  Tap({140.0f, 60.0f});
  app.RunSeconds(0.5);
  EXPECT_FALSE(values->mute);
  // Still empty after half a second: the hidden counter never ran.
  EXPECT_EQ(Counter().label, "");
}

TEST_F(DebugAids, TheCounterShowsOneFrameRateRoundedHalfToEvenAndPauseOffTheNormalTimeScale) {
  struct Case {
    double frameSeconds;
    float timeScale;
    const char* label;
  };
  // The two halves need each other: 62.5 gives 62, which rules out rounding up, and 61.5 gives 62,
  // which rules out cutting off.
  const Case cases[] = {
      {1.0 / 30.0, 1.0f, "FPS :30"},
      {1.0 / 62.5, 1.0f, "FPS :62"},  // a half: to the even neighbour
      {1.0 / 61.5, 1.0f, "FPS :62"},
      {1.0 / 60.0, 0.5f, "Pause"},
      {1.0 / 60.0, 0.0f, "Pause"},  // stopped time still turns it to Pause
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    app.engine.Clock().SetTimeScale(c.timeScale);
    // Thirty steps last at least 0.48 s even at the shortest frame, long enough for the label to
    // be renewed. The steps are real time, so they count at a time scale of 0 too.
    for (int i = 0; i < 30; ++i) app.Step(c.frameSeconds);
    EXPECT_EQ(Counter().label, c.label);
  }
  // Back at the normal scale, the counter must leave Pause by itself.
  app.engine.Clock().SetTimeScale(1.0f);
  for (int i = 0; i < 30; ++i) app.Step(1.0 / 60.0);
  EXPECT_EQ(Counter().label, "FPS :60");
}

TEST_F(DebugAids, SlidersReachTwiceEachValueAndWriteItAtOnce) {
  // The panel starts hidden; the switch has to open it before its sliders can be touched.
  EXPECT_EQ(Script("press DebugCanvas/TuneSwitch\nwait 2 frames\n"), 0);
  ASSERT_TRUE(app.engine.Find("DebugCanvas/DebugTalking")->ActiveInHierarchy());
  struct Case {
    const char* name;
    float max, value;
    const char* text;
  };
  // Each maximum is twice the starting value, 0.006 giving 0.012 and 300 giving 600, so each
  // slider starts in the middle.
  const Case cases[] = {
      {"ThresholdRec", 0.012f, 0.006f, "0.006"},
      {"RetrySecs", 1.6f, 0.8f, "0.8"},
      {"MinRec", 600.0f, 300.0f, "300"},
      {"RecAudioLevel", 0.004f, 0.002f, "0.002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* slider = At<host::Slider>(std::string("DebugCanvas/DebugTalking/Slider") + c.name);
    auto* text = At<host::Text>(std::string("DebugCanvas/DebugTalking/Text") + c.name);
    ASSERT_TRUE(slider && text);
    EXPECT_FLOAT_EQ(slider->maxValue, c.max);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_EQ(text->text, c.text);
  }
  // Milliseconds are cut to a whole number; the text shows the slider's value.
  At<host::Slider>("DebugCanvas/DebugTalking/SliderMinRec")->SetValue(512.7f);
  EXPECT_EQ(values->minimumRecordTimeMs, 512);
  EXPECT_EQ(At<host::Text>("DebugCanvas/DebugTalking/TextMinRec")->text, "512.7");
  At<host::Slider>("DebugCanvas/DebugTalking/SliderThresholdRec")->SetValue(0.01f);
  EXPECT_FLOAT_EQ(values->minimumAudioLevel, 0.01f);
  EXPECT_EQ(At<host::Text>("DebugCanvas/DebugTalking/TextThresholdRec")->text, "0.01");

  // A finger on the slider's right end sets its maximum.
  host::GameObject* s = app.engine.Find("DebugCanvas/DebugTalking/SliderRetrySecs");
  glm::vec2 corners[4];
  s->GetComponent<host::RectTransform>()->CanvasCorners(corners);
  // One pixel inside the right edge, at half height, so that the touch still lands on the slider.
  // It may therefore fall just short of the maximum, hence the tolerance.
  Tap({corners[2].x - 1.0f, (corners[0].y + corners[1].y) * 0.5f});
  EXPECT_NEAR(values->volumeRetryTimeLongSecs, 1.6f, 0.01f);

  // Once the voice loop is gone the sliders write nothing (and nothing breaks).
  app.engine.Destroy(values->Object());
  // Lets the destruction take effect. From here on values points to nothing.
  app.Step();
  At<host::Slider>("DebugCanvas/DebugTalking/SliderRecAudioLevel")->SetValue(0.003f);
  // The text follows the slider even when there is no longer a value to write.
  EXPECT_EQ(At<host::Text>("DebugCanvas/DebugTalking/TextRecAudioLevel")->text, "0.003");
}

// Only the decimal sign depends on the language, so 60 looks the same in German, and an unknown
// language gets the point. Seven significant digits are written, which turns a third into
// 0.3333333 and hides the float's inexact tail in 812.7.
TEST(DebugNumber, TheDeviceLanguageWritesItsDecimalSign) {
  EXPECT_EQ(FormatDeviceNumber(812.7f, host::SystemLanguage::English), "812.7");
  EXPECT_EQ(FormatDeviceNumber(812.7f, host::SystemLanguage::Spanish), "812,7");
  EXPECT_EQ(FormatDeviceNumber(60.0f, host::SystemLanguage::German), "60");
  EXPECT_EQ(FormatDeviceNumber(0.006f, host::SystemLanguage::Unknown), "0.006");
  EXPECT_EQ(FormatDeviceNumber(1.0f / 3.0f, host::SystemLanguage::English), "0.3333333");
}

TEST_F(DebugAids, TheOnScreenLogGrowsAndTheAgeGateAnswerIsLogged) {
  // Written while the panel is still hidden: the log keeps its lines itself, and the text on the
  // screen has both once the panel is open.
  DebugText::Write("first");
  EXPECT_EQ(Script("press DebugCanvas/TuneSwitch\nwait 1 frames\n"), 0);
  DebugText::Write("second");
  EXPECT_EQ(DebugText::Text(), "first\nsecond\n");
  EXPECT_EQ(At<host::Text>("DebugCanvas/DebugTalking/DebugText")->text, "first\nsecond\n");

  host::GameObject& canvas = *app.engine.Find("DebugCanvas");
  // The message is sent by name, so this string must match the receiver's method letter for
  // letter.
  canvas.SendMessage("AgeGateReciver", true);
  canvas.SendMessage("AgeGateReciver", false);
  EXPECT_TRUE(Log().Contains("Age Gate result: True"));
  EXPECT_TRUE(Log().Contains("Age Gate result: False"));
}

}  // namespace
}  // namespace mochi::test
