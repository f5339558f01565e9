#include <algorithm>
#include <set>

#include "talking/ReactionSounds.h"
#include "talking/TalkingFixture.h"

using mochi::test::TalkingFixture;
using mochi::test::Utterance;

namespace {

/// First index whose sample magnitude exceeds `level`, or -1.
long FirstAbove(const host::AudioClip& clip, float level) {
  std::vector<float> s(static_cast<std::size_t>(clip.Samples()));
  clip.GetData(s, 0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::abs(s[i]) > level) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace

TEST_F(TalkingFixture, SpeechIsRecordedAndPlayedBackInMochisVoiceThenListeningResumes) {
  const auto& speech = Utterance();
  ASSERT_FALSE(speech.samples.empty());
  mic.noiseRms = 0.002f;  // a quiet room, about -54 dBFS
  app.platform.audioOut.Keep(true);
  Load();
  const double speakAt = 2.0;
  mic.Play(speech.samples, speech.rate, speakAt);

  std::vector<std::string> statesLeft;
  animator->AddStateExitHook([&](host::Animator&, const host::AnimatorStateInfo& s, int) {
    statesLeft.push_back(s.name);
  });
  ASSERT_TRUE(RunUntil([&] { return talking->recording; }, 3.0));
  EXPECT_NEAR(talking->recordStartSecs, speakAt, 0.1);
  EXPECT_TRUE(Log().Contains("--->TALKING start recording "));
  EXPECT_TRUE(animator->GetBool("IsTalking"));

  ASSERT_TRUE(RunUntil([&] { return talking->playing; }, 6.0));
  EXPECT_TRUE(Log().Contains("--->TALKING success recording "));
  std::shared_ptr<host::AudioClip> voice = talking->recordVoice;
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->Name(), "mochivoice");
  EXPECT_EQ(voice->Frequency(), 44100);
  EXPECT_FALSE(talking->volumeClip);
  EXPECT_FALSE(mic.IsOpen());
  // The copy starts at the whole second of capture time before the voice was detected, and
  // covers the whole recording in whole seconds (no tail at 60 fps).
  const double wholeSecond = talking->micRestartTimeSecs +
                             std::floor(talking->recordStartSecs - talking->micRestartTimeSecs);
  const double elapsed = Now() - talking->recordStartSecs;
  EXPECT_EQ(voice->Samples(), static_cast<int>(std::ceil(elapsed)) * 44100);
  const long onset = FirstAbove(*voice, 0.05f);
  const long firstLoud = [&] {
    for (std::size_t i = 0; i < speech.samples.size(); ++i) {
      if (std::abs(speech.samples[i]) > 0.05f) return static_cast<long>(i * 44100 / speech.rate);
    }
    return -1L;
  }();
  EXPECT_NEAR(onset, (speakAt - wholeSecond) * 44100 + firstLoud, 0.005 * 44100);

  // The playback: the same speech, its pitch raised by the mixer's 8 semitones.
  const double playFrom = Now();
  const float length = voice->Length();
  ASSERT_TRUE(RunUntil([&] { return !talking->playing; }, length + 1.0));
  EXPECT_NEAR(Now() - playFrom, length, 0.05);
  const auto heard = app.platform.audioOut.Mono(playFrom, playFrom + length);
  // Heard as soon as it plays: the voice effect's own lag is read ahead, so the speech starts
  // where it sits in the clip, counted from the frame that played it (give or take the effect's
  // seek window).
  const double frameStart = playFrom - 1.0 / 60.0;
  const auto fromFrame = app.platform.audioOut.Mono(frameStart, frameStart + length);
  const long heardOnset =
      static_cast<long>(std::find_if(fromFrame.begin(), fromFrame.end(),
                                     [](float v) { return std::abs(v) > 0.05f; }) -
                        fromFrame.begin());
  EXPECT_NEAR(static_cast<double>(heardOnset - onset) / 44100.0, 0.0, 0.02);
  const double inPitch = mochi::test::MedianPitch(speech.samples, speech.rate);
  const double outPitch = mochi::test::MedianPitch(heard, app.platform.audioOut.sampleRate);
  ASSERT_GT(inPitch, 60.0);
  EXPECT_NEAR(outPitch / inPitch, std::pow(2.0, 8.0 / 12.0), 0.05);
  EXPECT_GT(mochi::test::Rms(heard), 0.02f);

  // Back to listening, with a fresh capture; the played clip was wiped and let go.
  app.RunFrames(2);
  EXPECT_TRUE(Log().Contains("--->TALKING start volume listening "));
  EXPECT_FALSE(talking->recording);
  EXPECT_TRUE(talking->isAudioListening);
  EXPECT_TRUE(mic.IsOpen());
  EXPECT_FALSE(talking->recordVoice);
  EXPECT_EQ(FirstAbove(*voice, 0.0f), -1);
  EXPECT_LT(voice->StorageBytes(), 4096u);
  EXPECT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  EXPECT_FALSE(animator->GetBool("IsTalking"));
  // The character passed through the states a listening, talking character passes through.
  EXPECT_EQ(statesLeft,
            (std::vector<std::string>{"Sweet Dancing 0", "Listen_B", "Listen_Stay", "Talk"}));
}

TEST_F(TalkingFixture, ShortBurstIsDroppedAndTheCharacterShrugs) {
  Load();
  mic.Tone(600.0, 0.5f, 1.0, 0.1);
  ASSERT_TRUE(RunUntil([&] { return talking->recording; }, 2.0));
  bool shrugged = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        shrugged = shrugged || animator->CurrentStateName(0) == "Listen_Stop";
        return Log().Contains("--->TALKING failed recording ");
      },
      2.0));
  app.RunFrames(2);
  EXPECT_TRUE(animator->CurrentStateName(0) == "Listen_Stop");
  EXPECT_FALSE(talking->playing);
  EXPECT_FALSE(talking->recording);
  EXPECT_FALSE(talking->recordVoice);
  EXPECT_FALSE(talking->talkingAudioSource->IsPlaying());
  // Listening resumes once the shrug is over.
  app.RunSeconds(1.0);
  EXPECT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  EXPECT_TRUE(mic.IsOpen());
}

TEST_F(TalkingFixture, ContinuousLoudInputEndsAsALongTrackAtTheFirstSilentFrame) {
  Load();
  mic.Tone(300.0, 0.4f, 1.0, 12.0);  // longer than the 10 s maximum
  ASSERT_TRUE(RunUntil([&] { return talking->recording; }, 2.0));
  app.RunSeconds(10.5);
  EXPECT_TRUE(talking->recording);  // voiced frames never end a recording
  EXPECT_FALSE(talking->playing);
  ASSERT_TRUE(RunUntil([&] { return talking->playing; }, 2.0));
  EXPECT_TRUE(Log().Contains("--->TALKING success recording long track"));
  EXPECT_FALSE(Log().Contains("--->TALKING success recording 1"));
  EXPECT_NEAR(Now(), 13.0, 0.05);  // the first silent frame after the tone
  EXPECT_EQ(talking->recordVoice->Samples(), 12 * 44100);
}

TEST_F(TalkingFixture, EffectSoundPausesCaptureAndListeningResumesHalfASecondAfterIt) {
  Load();
  auto& fx = *talking->fxAudioSource.Get();
  fx.SetClip(mochi::ReactionSounds::Load(app.engine, "boing"));
  fx.Play();
  app.Step();
  EXPECT_FALSE(talking->isAudioListening);
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_FALSE(talking->volumeClip);
  mic.Tone(500.0, 0.5f, Now(), 0.3);  // heard while paused: ignored
  ASSERT_TRUE(RunUntil([&] { return !fx.IsPlaying(); }, 1.0));
  const double ended = Now();
  ASSERT_TRUE(RunUntil([&] { return mic.IsOpen(); }, 1.0));
  EXPECT_NEAR(Now() - ended, 0.5, 1.5 / 60.0);
  EXPECT_FALSE(talking->recording);
  // The level reads 0 until 129 samples exist.
  EXPECT_EQ(talking->LevelMax(talking->volumeClip), 0.0f);
}

TEST_F(TalkingFixture, WithoutPermissionNothingListens) {
  mic.permissionGranted = false;
  Load();
  mic.Tone(400.0, 0.5f, 1.0, 2.0);
  app.RunSeconds(5.0);
  EXPECT_FALSE(talking->hasMicPermission);
  EXPECT_EQ(mic.Opens(), 0);
  EXPECT_FALSE(talking->recording);
  EXPECT_FALSE(Log().Contains("--->TALKING start recording"));
  EXPECT_EQ(mic.askedPermissions.front(), "android.permission.RECORD_AUDIO");
}

TEST_F(TalkingFixture, DebugMuteSwitchKeepsTheLoopFromListening) {
  Load();
  talking->_debugMuteListening = true;
  mic.Tone(400.0, 0.5f, 1.0, 1.0);
  app.RunSeconds(3.0);
  EXPECT_FALSE(Log().Contains("--->TALKING start recording"));
}

TEST(TalkingSdkLevel, AboveTwentyThreeHalvesBothLevelsAndRaisesTalkVolume) {
  struct Case {
    int sdk;
    float minimum, recordingLevel, talkVolume;
  } cases[] = {
      {23, 0.006f, 0.002f, 0.0f}, {24, 0.003f, 0.001f, 10.0f}, {33, 0.003f, 0.001f, 10.0f}};
  for (const Case& c : cases) {
    mochi::test::SceneFixture home;
    platform::headless::HeadlessApp& app = home.app;
    app.platform.os.sdkLevel = c.sdk;
    mochi::Talking* talking = mochi::test::LoadHome(home);
    ASSERT_TRUE(talking);
    EXPECT_FLOAT_EQ(talking->minimumAudioLevel, c.minimum) << c.sdk;
    EXPECT_FLOAT_EQ(talking->recordingAudioLevel, c.recordingLevel) << c.sdk;
    float volume = -1.0f;
    ASSERT_TRUE(talking->talkingAudioMixer->GetFloat("TalkVolume", volume));
    EXPECT_EQ(volume, c.talkVolume) << c.sdk;
  }
}

TEST(TalkingDevice, CapturesAtTheDevicesMaximumFrequencyOr44100WhenItAcceptsAny) {
  for (int maximum : {0, 16000, 48000}) {
    mochi::test::SceneFixture home;
    platform::headless::HeadlessApp& app = home.app;
    app.platform.microphone.maxFrequency = maximum;
    mochi::Talking* talking = mochi::test::LoadHome(home);
    const int expected = maximum == 0 ? 44100 : maximum;
    EXPECT_EQ(talking->SampleRate, expected);
    EXPECT_EQ(app.platform.microphone.OpenFrequency(), expected);
    app.platform.microphone.Tone(500.0, 0.5f, 1.0, 0.8);
    app.RunSeconds(3.0);
    ASSERT_TRUE(talking->playing) << maximum;
    EXPECT_EQ(talking->recordVoice->Frequency(), expected);
  }
}

TEST(TalkingNoDevice, PermissionWithoutACaptureDeviceStaysInert) {
  mochi::test::SceneFixture home;
  home.app.platform.microphone.devices.clear();
  mochi::test::LoadHome(home);
  home.app.RunSeconds(2.0);
  EXPECT_TRUE(home.Log().ContainsError("--->TALKING no capture device"));
  EXPECT_EQ(home.Log().Count("--->TALKING no capture device"), 1);
}

// [SECTION] Recorded length and copy offset

class TalkingTail : public TalkingFixture, public ::testing::WithParamInterface<double> {};

TEST_P(TalkingTail, RecordingLengthAddsTheSinglePrecisionTailBelow35Fps) {
  const double fps = GetParam();
  Load(fps);
  // 0.8 s of voice and 0.8 s of allowed silence: 2 whole seconds once rounded up.
  mic.Tone(500.0, 0.5f, 1.0, 0.8);
  ASSERT_TRUE(RunUntil([&] { return talking->playing; }, 4.0, fps));
  const int expected = fps < 35.0 ? 101431 : 88200;  // 2.3 s: one more than 2.3 x 44100
  EXPECT_EQ(talking->recordVoice->Samples(), expected);
}

INSTANTIATE_TEST_SUITE_P(Fps, TalkingTail, ::testing::Values(30.0, 60.0));

TEST_F(TalkingFixture, CopyStartsAtTheWholeSecondBeforeTheVoice) {
  Load();
  const double restart = talking->micRestartTimeSecs;
  mic.Tone(440.0, 0.5f, restart + 2.7, 0.6);
  ASSERT_TRUE(RunUntil([&] { return talking->playing; }, 5.0));
  EXPECT_NEAR(talking->recordStartSecs - restart, 2.7, 1.5 / 60.0);
  // The copy runs from capture sample 2 x 44100: the tone begins 0.7 s into the clip.
  EXPECT_NEAR(FirstAbove(*talking->recordVoice, 0.01f), 0.7 * 44100, 3);
}

// [SECTION] Pause and privacy

TEST_F(TalkingFixture, AppPauseEndsCaptureAndMarksFromPause) {
  Load();
  app.engine.SetPaused(true);
  EXPECT_FALSE(talking->isAudioListening);
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_TRUE(mochi::DataManager::Manager().fromPause);
}

TEST_F(TalkingFixture, NothingOfTheVoiceReachesTheDisk) {
  const auto& speech = Utterance();
  auto snapshot = [](const std::filesystem::path& root) {
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file(ec)) files.insert(it->path().string());
    }
    return files;
  };
  const auto persistent = app.platform.PersistentDataPath();
  // A temporary folder of this test's own, so that other programs' files don't count.
  const auto temp = persistent.parent_path() / (persistent.filename().string() + "-tmp");
  std::filesystem::create_directories(temp);
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string keptTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", temp.c_str(), 1);
  ASSERT_EQ(std::filesystem::temp_directory_path(), temp);
  Load();
  const auto persistentBefore = snapshot(persistent);
  mic.Play(speech.samples, speech.rate, 1.0);
  ASSERT_TRUE(RunUntil([&] { return talking->playing; }, 8.0));
  std::shared_ptr<host::AudioClip> voice = talking->recordVoice;
  ASSERT_TRUE(RunUntil([&] { return !talking->playing; }, 8.0));
  app.RunFrames(2);

  // No file appeared in the app's folder but the store's own; none in the temporary folder.
  for (const std::string& f : snapshot(persistent)) {
    if (persistentBefore.count(f)) continue;
    EXPECT_NE(f.find("preferences.sqlite"), std::string::npos) << f;
  }
  for (const std::string& f : snapshot(temp)) ADD_FAILURE() << "new file " << f;
  if (oldTmp) {
    ::setenv("TMPDIR", keptTmp.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  std::filesystem::remove_all(temp);
  // And the played clip's memory was cleared when the playback ended.
  EXPECT_EQ(FirstAbove(*voice, 0.0f), -1);
}
