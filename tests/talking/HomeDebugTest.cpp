// The home scene's debug aids act on its own voice loop.

#include <gtest/gtest.h>

#include "host/ui/Slider.h"
#include "platform/headless/HeadlessScript.h"
#include "talking/HomeSceneLoad.h"

namespace mochi::test {
namespace {

TEST(HomeDebug, TheMuteSwitchBesideMochiMutesTheVoiceLoopAndTheSliderTunesIt) {
  SceneFixture scene(540, 960);
  Talking* talking = LoadHome(scene);
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_TRUE(talking);
  platform::headless::HeadlessScript script(scene.app, {});
  EXPECT_EQ(script.Run("press DebugCanvas/MuteSwitch\n"
                       "press DebugCanvas/TuneSwitch\n"
                       "wait 2 frames\n"),
            0);
  EXPECT_TRUE(talking->_debugMuteListening);
  auto* slider = scene.app.engine.Find("DebugCanvas/DebugTalking/SliderMinRec")
                     ->GetComponent<host::Slider>();
  // Compared before the slider moves, while the minimum still has its starting value; after the
  // change below the right side would be 824.
  EXPECT_FLOAT_EQ(slider->maxValue, 2.0f * static_cast<float>(talking->minimumRecordTimeMs));
  // The fraction tells truncation from rounding: 412.9 has to arrive as 412 whole milliseconds,
  // where rounding would give 413.
  slider->SetValue(412.9f);
  EXPECT_EQ(talking->minimumRecordTimeMs, 412);
}

}  // namespace
}  // namespace mochi::test
