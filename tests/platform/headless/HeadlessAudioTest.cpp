// The scripted microphone's sound files: what a file claims is never what it costs.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace {

// The stream is a temporary, so the file is flushed and closed at the end of the statement and can
// be read straight after the call.
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(ScriptedMicrophone, SoundFilesAreReadForWhatTheyHoldAndRefusedForWhatTheyCannotBe) {
  platform::headless::HeadlessApp app;
  const mochi::test::TestFolder folder("mic");
  // An hour of eight channels at 1 MHz, claimed by 42 bytes: 120 GB if the header were believed.
  WriteFile(folder / "claim.flac", mochi::test::MakeFlacHeader(8, 1048575, 3600ull * 1048575));
  // Half a second in two channels: mixed down to mono at 44100 Hz it must give 0.5 × 44100 = 22050
  // samples, not 44100.
  WriteFile(folder / "stereo.wav", mochi::test::MakeWav(0.5, 2));
  struct Case {
    std::filesystem::path file;
    const char* why;
  };
  // The folder and /dev/zero exist but aren't regular files, and the missing file must be refused
  // with the same words. The device would never come to an end if it were read.
  const Case refused[] = {
      {folder / "claim.flac", "8 channels"},
      {folder, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {folder / "missing.wav", "not a regular file"},
  };
  for (const Case& c : refused) {
    // Three cases expect the same reason, so an error left from the case before would hide a
    // refusal that logged nothing.
    app.engine.Console().Clear();
    EXPECT_FALSE(app.platform.microphone.PlayFile(c.file, 0.0)) << c.file;
    EXPECT_TRUE(app.engine.Console().ContainsError(c.why)) << c.file;
  }
  std::vector<float> mono;
  int rate = 0;
  ASSERT_TRUE(platform::headless::LoadSoundFile(folder / "stereo.wav", mono, rate));
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(mono.size(), 22050u);
  EXPECT_TRUE(app.platform.microphone.PlayFile(folder / "stereo.wav", 0.0));
  std::filesystem::remove_all(folder);
}

}  // namespace
