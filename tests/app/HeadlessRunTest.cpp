// The run command's headless options that change what a scripted run shows and keeps: --no-dev
// (or --dev off) hides the developer's aids, --pictures receives the photos the booth saves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/AppRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

// Runs one short script three times, with no option, with "--dev off" and with "--no-dev", and
// tells the cases apart only by the dump of DebugCanvas in each run's log. The three runs share
// one data folder, so a later run starts on what an earlier one left there.
TEST(HeadlessRun, DevOffHidesTheDevelopersAidsWhichShowOtherwise) {
  const mochi::test::TestFolder folder("headless_dev");
  const std::string script = "wait 1\ndump DebugCanvas\n";
  struct Case {
    const char* options;
    bool shown;
  };
  for (const Case c : {Case{"", true}, Case{"--dev off", false}, Case{"--no-dev", false}}) {
    SCOPED_TRACE(c.options);
    const mochi::test::AppRun run =
        mochi::test::RunAppScript(MOCHI_APP, folder / "dev.txt", script,
                                  std::string("--scene TalkingScene --data '") +
                                      (folder / "data").string() + "' " + c.options);
    // A failed run ends the whole test here, so the remaining cases are not tried.
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(
        run.Has("MuteSwitch  path=DebugCanvas/MuteSwitch  rect=20,1820 240x80  touches=yes\n"),
        c.shown)
        << run.log;
    // These lines end in "inactive", so the expectation is turned round: hidden aids stay in the
    // dump but are marked inactive. With no option c.shown is true and neither line may appear;
    // with "--no-dev" both must.
    for (const char* aid : {"FPS  path=DebugCanvas/FPS  rect=none  touches=no  inactive\n",
                            "TuneSwitch  path=DebugCanvas/TuneSwitch  rect=280,1820 240x80  "
                            "touches=no  inactive\n"}) {
      EXPECT_EQ(run.Has(aid), !c.shown) << aid;
    }
  }
}

TEST(HeadlessRun, PicturesTakesThePhotoTheBoothSaves) {
  const mochi::test::TestFolder folder("headless_pictures");
  const fs::path pictures = folder / "pictures";
  const mochi::test::AppRun run =
      mochi::test::RunAppScript(MOCHI_APP, folder / "photo.txt",
                                "wait 1\n"
                                "press Canvas/BottomButtons/Shutter\n"
                                "wait 0.8\n"
                                "press Canvas/BottomButtons/Save\n"
                                "expect log saved in the gallery\n"
                                "press Canvas/BottomButtons/Share\n"
                                "wait 0.5\n",
                                "--scene Mochi_Photo --data '" + (folder / "data").string() +
                                    "' --pictures '" + pictures.string() + "'");
  ASSERT_EQ(run.status, 0) << run.log;
  int photos = 0;
  // The iterator throws when the folder does not exist, so a run that saved nothing there fails
  // the test before the count.
  for (const auto& entry : fs::directory_iterator(pictures / "TalkingGallery")) {
    EXPECT_EQ(entry.path().extension(), ".jpg");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(entry.path().filename().string().rfind("TalkingPhoto_", 0), 0u) << entry.path();
    EXPECT_GT(fs::file_size(entry.path()), 10000u);
    ++photos;
  }
  // Exactly one photo: Share, pressed after Save, must not add a second file to this folder, as
  // its picture goes to "Mochi Shared".
  EXPECT_EQ(photos, 1);
  EXPECT_GT(fs::file_size(pictures / "Mochi Shared" / "Mochi_1.png"), 10000u) << run.log;
  EXPECT_TRUE(run.Has("Gallery: photo saved to " + (pictures / "TalkingGallery").string()));
}
