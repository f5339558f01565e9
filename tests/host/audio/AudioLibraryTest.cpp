// Sounds read ahead on the file worker: decoded there into a clip of the worker's own, handed to
// the main thread whole, and the same sound whichever of the worker and a Load comes first.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/audio/AudioLibrary.h"
#include "host/core/Engine.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace {

using platform::headless::HeadlessApp;

// Parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends, and a Preload or Load that
// follows finds it complete.
void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The order of the members matters: sounds is taken from app's engine, so app has to be declared
// before it, and folder comes first so that it outlives the app reading from it. The constructor's
// body runs once all three exist, which puts the resource path and the two files in place before a
// test asks for a sound.
struct AudioLibraryTest : ::testing::Test {
  AudioLibraryTest() {
    app.platform.resourcePath = folder.path();
    Write(folder.path() / "Sounds/song.wav", mochi::test::MakeWav(1.5, 2));
    // This file starts with the RIFF mark, but has other letters where a WAV file says WAVE. It
    // can be opened and read yet not decoded, a different failure from a file that is missing.
    Write(folder.path() / "Sounds/broken.wav",
          {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'n', 'o', 'p', 'e'});
  }
  /// The sound decoded straight from its file's bytes.
  std::shared_ptr<host::AudioClip> Plain(const std::string& path) {
    std::ifstream in(folder.path() / path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named bytes instead of a vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return host::DecodeAudio(bytes, host::AudioType::Unknown, "plain");
  }
  // The lengths and channel counts are asserted first because the loop indexes both clips by a's
  // sizes. A failed ASSERT leaves only this helper, not the test that called it.
  static void ExpectSameSound(const host::AudioClip& a, const host::AudioClip& b) {
    ASSERT_EQ(a.Samples(), b.Samples());
    ASSERT_EQ(a.Channels(), b.Channels());
    EXPECT_EQ(a.Frequency(), b.Frequency());
    // Comparing one frame in 997 keeps this quick and still reaches along the whole clip: 1.5 s at
    // 44100 Hz is 66150 frames, of which 67 are compared, on each channel.
    for (std::size_t f = 0; f < static_cast<std::size_t>(a.Samples()); f += 997) {
      for (int c = 0; c < a.Channels(); ++c) EXPECT_EQ(a.Sample(f, c), b.Sample(f, c)) << f;
    }
  }

  mochi::test::TestFolder folder{"audio-library"};
  HeadlessApp app;
  host::AudioLibrary& sounds = app.engine.Service<host::AudioLibrary>();
};

TEST_F(AudioLibraryTest, APreloadedSoundIsDecodedOnTheWorkerAndTakenWhole) {
  const auto plain = Plain("Sounds/song.wav");
  ASSERT_NE(plain, nullptr);
  sounds.Preload({"Sounds/song.wav", "Sounds/song.wav"});
  // The path was given twice but counts as one read.
  EXPECT_EQ(sounds.Preloading(), 1u);
  // Both steps are needed for a finished preload: WaitIdle lets the worker end its decoding, and
  // the Step then runs the completion that takes the sound off the Preloading count.
  app.engine.FileWorker().WaitIdle();
  app.Step();  // the worker's completion, on the main thread
  EXPECT_EQ(sounds.Preloading(), 0u);
  const auto clip = sounds.Load("Sounds/song.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "song");
  ExpectSameSound(*clip, *plain);
  // The pointers are compared, not the samples: a second Load returns the clip already held
  // instead of decoding again.
  EXPECT_EQ(sounds.Load("Sounds/song.wav"), clip);
  sounds.Preload({"Sounds/song.wav"});  // loaded: nothing to read
  EXPECT_EQ(sounds.Preloading(), 0u);
  EXPECT_FALSE(app.engine.Console().ContainsError("Sound"));
}

TEST_F(AudioLibraryTest, ALoadBeforeTheWorkerIsBackGivesTheSameSoundOnce) {
  const auto plain = Plain("Sounds/song.wav");
  ASSERT_NE(plain, nullptr);
  {
    SCOPED_TRACE("decoded, its completion not yet run: taken as it is");
    sounds.Preload({"Sounds/song.wav"});
    // There is no Step here on purpose. The worker is done but its completion still waits, so the
    // Load has to pick up the decoded clip itself and bring the Preloading count to zero.
    app.engine.FileWorker().WaitIdle();
    const auto clip = sounds.Load("Sounds/song.wav");
    ASSERT_NE(clip, nullptr);
    ExpectSameSound(*clip, *plain);
    EXPECT_EQ(sounds.Preloading(), 0u);
    app.Step();  // the completion finds it taken
    EXPECT_EQ(sounds.Load("Sounds/song.wav"), clip);
  }
  {
    SCOPED_TRACE("still queued behind a file the app waits for: read by the Load itself");
    Write(folder.path() / "Sounds/other.wav", mochi::test::MakeWav(1.0));
    const auto other = Plain("Sounds/other.wav");
    ASSERT_NE(other, nullptr);
    std::atomic<bool> release = false;
    // This job keeps the worker busy, so the preload posted next cannot start. It holds a
    // reference to release, which therefore has to stay alive until the job has seen it true.
    app.engine.FileWorker().Post([&release] {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return true;
    });
    sounds.Preload({"Sounds/other.wav"});
    // Release is still false here, so a Load that waited for the worker would never return.
    const auto clip = sounds.Load("Sounds/other.wav");
    ASSERT_NE(clip, nullptr);
    ExpectSameSound(*clip, *other);
    release = true;
    app.engine.FileWorker().WaitIdle();
    app.Step();
    EXPECT_EQ(sounds.Load("Sounds/other.wav"), clip);  // the dropped read changed nothing
    EXPECT_EQ(sounds.Preloading(), 0u);
  }
  {
    SCOPED_TRACE("asked for at once: queued, being decoded or done, whichever it is");
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
      paths.push_back("Sounds/race" + std::to_string(i) + ".wav");
      // The lengths are 0.5, 0.75, 1.0 and 1.25 s, so a clip handed out under another path would
      // already fail the comparison of sample counts.
      Write(folder.path() / paths.back(), mochi::test::MakeWav(0.5 + 0.25 * i));
    }
    sounds.Preload(paths);
    for (const std::string& path : paths) {
      const auto clip = sounds.Load(path);
      ASSERT_NE(clip, nullptr) << path;
      ExpectSameSound(*clip, *Plain(path));
    }
    app.engine.FileWorker().WaitIdle();
    app.Step();
    EXPECT_EQ(sounds.Preloading(), 0u);
  }
}

TEST_F(AudioLibraryTest, AMissingOrBrokenSoundReadAheadIsLoggedOnceWhenAskedFor) {
  sounds.Preload({"Sounds/late.wav", "Sounds/broken.wav"});
  EXPECT_EQ(sounds.Preloading(), 1u);  // the missing one is left for Load
  app.engine.FileWorker().WaitIdle();
  app.Step();
  EXPECT_EQ(sounds.Load("Sounds/broken.wav"), nullptr);
  EXPECT_EQ(sounds.Load("Sounds/broken.wav"), nullptr);
  // Two Loads of the broken file leave one line in the console: the failure is reported when the
  // sound is asked for and not repeated.
  EXPECT_EQ(app.engine.Console().Count("Sound Sounds/broken.wav could not be decoded"), 1);
  EXPECT_FALSE(app.engine.Console().Contains("Sounds/late.wav"));
  EXPECT_EQ(sounds.Load("Sounds/late.wav"), nullptr);
  EXPECT_TRUE(app.engine.Console().ContainsError("Sound Sounds/late.wav not found"));
  // The file arrives (a package): read ahead now, like any other.
  Write(folder.path() / "Sounds/late.wav", mochi::test::MakeWav(0.25));
  // The failed Load above must not mark the path as missing for good, or this Preload would skip
  // it and the count would stay at zero.
  sounds.Preload({"Sounds/late.wav"});
  EXPECT_EQ(sounds.Preloading(), 1u);
  app.engine.FileWorker().WaitIdle();
  app.Step();
  const auto clip = sounds.Load("Sounds/late.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
}

}  // namespace
