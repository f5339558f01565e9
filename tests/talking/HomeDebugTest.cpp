// The home scene's debug aids act on its own voice loop and stay clear of the titles.

#include <gtest/gtest.h>

#include "host/ui/Slider.h"
#include "platform/headless/HeadlessScript.h"
#include "platform/headless/SceneQuery.h"
#include "talking/HomeSceneLoad.h"

namespace mochi::test {
namespace {

// Presses the switches through a script, as a user would, then reads the result straight from the
// voice loop's own fields.
TEST(HomeDebug, TheMuteSwitchBesideMochiMutesTheVoiceLoopAndTheSliderTunesIt) {
  SceneFixture scene(540, 960);
  Talking* talking = LoadHome(scene);
  ASSERT_TRUE(talking);
  platform::headless::HeadlessScript script(scene.app, {});
  EXPECT_EQ(script.Run("press DebugCanvas/MuteSwitch\n"
                       "press DebugCanvas/TuneSwitch\n"
                       "wait 2 frames\n"),
            0);
  EXPECT_TRUE(talking->_debugMuteListening);
  auto* slider =
      scene.app.engine.Find("DebugCanvas/DebugTalking/SliderMinRec")->GetComponent<host::Slider>();
  // The slider's range is twice the minimum record time in force, so this check must come before
  // SetValue changes that time.
  EXPECT_FLOAT_EQ(slider->maxValue, 2.0f * static_cast<float>(talking->minimumRecordTimeMs));
  // The fraction is dropped, not rounded: 412.9 gives 412 whole milliseconds.
  slider->SetValue(412.9f);
  EXPECT_EQ(talking->minimumRecordTimeMs, 412);
}

TEST(HomeDebug, TheSwitchesStayClearOfTheCollectionsTitleOnAPhoneAndATablet) {
  struct Case {
    int width, height;
  };
  // One tall 9:16 screen and one wider 3:4 screen, each with a freshly loaded scene.
  for (const Case c : {Case{540, 960}, Case{768, 1024}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SceneFixture scene(c.width, c.height);
    ASSERT_TRUE(LoadHome(scene));
    platform::headless::HeadlessScript script(scene.app, {});
    // Collects the script's own complaints from the console; it runs only when a check fails, to
    // explain the failure.
    auto failures = [&] {
      std::string out;
      for (const auto& line : scene.app.engine.Console().Lines()) {
        if (line.text.find("Script line") != std::string::npos) out += line.text + "\n";
      }
      return out;
    };
    // The collection must be open before its header is measured, so a failed script ends the test
    // here.
    ASSERT_EQ(script.Run("wait 1.5\npress Canvas/HomeButtons/CollectionButton\nwait 2\n"), 0)
        << failures();
    auto rect = [&](const char* path) {
      host::GameObject* o = scene.app.engine.Find(path);
      EXPECT_TRUE(o) << path;
      const auto e = platform::headless::InspectElement(scene.app.engine, *o);
      EXPECT_TRUE(e.hasRect) << path;
      return e.rect;
    };
    // Rectangles hold x, y, width and height with y growing downwards, so y + w is the lower edge:
    // a switch at y 900 and 50 high ends at 950, inside a 960 screen.
    const glm::vec4 header = rect("Canvas/Collection/Cabecera");
    for (const char* aid : {"DebugCanvas/MuteSwitch", "DebugCanvas/TuneSwitch"}) {
      ASSERT_TRUE(scene.app.engine.Find(aid)->ActiveInHierarchy()) << "a development build";
      const glm::vec4 r = rect(aid);
      EXPECT_GE(r.y, header.y + header.w) << aid << " lies below the header";
      EXPECT_LE(r.y + r.w, static_cast<float>(c.height)) << aid << " on the screen";
    }
    // The header's exit button must still answer a press while the switches are showing.
    EXPECT_EQ(script.Run("press Canvas/Collection/Cabecera/ExitButton\n"), 0) << failures();
  }
}

}  // namespace
}  // namespace mochi::test
