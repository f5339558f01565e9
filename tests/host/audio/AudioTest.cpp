#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioEffect.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioAnalysis.h"

namespace {

std::shared_ptr<host::AudioClip> Sine(double hz, float amplitude, double seconds, int rate) {
  auto clip = host::AudioClip::Create("sine", static_cast<int>(seconds * rate), 1, rate);
  std::vector<float> s(static_cast<std::size_t>(clip->Samples()));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  }
  clip->SetData(s, 0);
  return clip;
}

struct AudioFixture : ::testing::Test {
  platform::headless::HeadlessApp app;
  host::AudioSystem& audio = app.engine.Service<host::AudioSystem>();
  host::AudioSource& source = app.engine.CreateObject("Speaker").AddComponent<host::AudioSource>();
  const int rate = app.platform.audioOut.sampleRate;
};

}  // namespace

TEST(AudioClip, ReadsBeyondTheEndAsSilenceAndGrowsWithWrites) {
  auto clip = host::AudioClip::Create("c", 999 * 44100, 1, 44100);
  ASSERT_TRUE(clip);
  const std::size_t empty = clip->StorageBytes();
  EXPECT_LT(empty, 100u * 1024u);  // the block table only
  std::vector<float> second(44100, 0.5f);
  for (int s = 0; s < 60; ++s) clip->SetData(second, s * 44100);
  const double samplesBytes = 60.0 * 44100 * sizeof(float);
  EXPECT_LE(static_cast<double>(clip->StorageBytes()), samplesBytes * 1.10);

  std::vector<float> out(8, -1.0f);
  clip->GetData(out, 60 * 44100 - 4);
  EXPECT_EQ(out[3], 0.5f);
  EXPECT_EQ(out[4], 0.0f);
  EXPECT_FALSE(clip->GetData(out, -1));
  clip->GetData(out, 999 * 44100 - 2);  // past the end
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[7], 0.0f);

  clip->Wipe();
  clip->GetData(out, 100);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(clip->StorageBytes(), empty);
  EXPECT_FALSE(host::AudioClip::Create("bad", 0, 1, 44100));
}

TEST_F(AudioFixture, NonLoopingChannelStopsWhenItsClipEndsOnTheClock) {
  source.SetClip(Sine(440.0, 0.5f, 0.5, 22050));
  app.Step();
  const double started = app.engine.Clock().UnscaledTimeDouble();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  app.RunSeconds(0.45);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.45f, 0.05f);
  app.RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());

  // What was heard: the tone for half a second, then silence; resampled from 22050 Hz.
  auto heard = app.platform.audioOut.Mono(started, started + 0.5);
  EXPECT_NEAR(mochi::test::DominantFrequency(heard, rate, 300, 600), 440.0, 2.0);
  EXPECT_NEAR(mochi::test::Peak(heard), 0.5f, 0.02f);
  EXPECT_EQ(mochi::test::Peak(app.platform.audioOut.Mono(started + 0.52, started + 0.55)), 0.0f);
}

TEST_F(AudioFixture, PauseResumeLoopAndVolume) {
  source.SetClip(Sine(1000.0, 0.8f, 0.2, rate));
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  app.RunSeconds(1.0);
  EXPECT_TRUE(source.IsPlaying());  // looping past its end
  auto looped = app.platform.audioOut.Mono(0.3, 0.9);
  EXPECT_NEAR(mochi::test::Peak(looped), 0.4f, 0.02f);

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  const double pausedAt = app.engine.Clock().UnscaledTimeDouble();
  app.RunSeconds(0.5);
  EXPECT_EQ(mochi::test::Peak(app.platform.audioOut.Mono(pausedAt + 0.02, pausedAt + 0.5)), 0.0f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  app.RunSeconds(0.3);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  const double stoppedAt = app.engine.Clock().UnscaledTimeDouble();
  app.RunSeconds(0.2);
  EXPECT_EQ(mochi::test::Peak(app.platform.audioOut.Mono(stoppedAt + 0.02, stoppedAt + 0.2)), 0.0f);
}

TEST_F(AudioFixture, OutputLevelIsTheLoudnessAtThePlayPositionNow) {
  // Half a second of tone, then half a second of silence, at half volume.
  std::vector<float> tone(static_cast<std::size_t>(rate / 2));
  Sine(440.0, 0.6f, 0.5, rate)->GetData(tone, 0);
  auto clip = host::AudioClip::Create("tone then quiet", rate, 1, rate);
  clip->SetData(tone, 0);
  EXPECT_EQ(source.OutputLevel(), 0.0f);  // stopped
  source.SetClip(clip);
  source.SetVolume(0.5f);
  source.Play();
  struct Case {
    double at;    // seconds after Play
    float level;  // expected RMS times volume
  } cases[] = {{0.25, 0.6f / std::numbers::sqrt2_v<float> * 0.5f}, {0.75, 0.0f}};
  double now = 0.0;
  for (const Case& c : cases) {
    app.RunSeconds(c.at - now);
    now = c.at;
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.OutputLevel(), c.level, 0.01f) << c.at;
  }
  source.Play();
  app.RunSeconds(0.2);
  source.Pause();
  EXPECT_EQ(source.OutputLevel(), 0.0f);  // nothing is heard while paused
}

TEST_F(AudioFixture, DisabledChannelAndMissingClipDoNotPlay) {
  source.Play();  // no clip
  EXPECT_FALSE(source.IsPlaying());
  source.SetClip(Sine(440.0, 0.5f, 1.0, rate));
  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);  // disabling stops it
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, MixerGroupShiftsPitchAndExposedGainSetsItsLevel) {
  host::AudioMixer& mixer = audio.Mixer("Talk");
  std::vector<std::unique_ptr<host::AudioEffect>> effects;
  effects.push_back(std::make_unique<host::PitchShiftEffect>(rate, audio.Channels(), 7.0f,
                                                             host::AudioRenderer::kBlockFrames));
  effects.push_back(std::make_unique<host::GainEffect>(audio.Channels()));
  host::AudioMixerGroup& group = mixer.AddGroup("Voice", std::move(effects));
  ASSERT_TRUE(mixer.ExposeParameter("TalkVolume", group, 1, "gainDb"));
  EXPECT_FALSE(mixer.ExposeParameter("Nope", group, 5, "gainDb"));
  EXPECT_FALSE(mixer.SetFloat("Unknown", 1.0f));
  ASSERT_TRUE(mixer.SetFloat("TalkVolume", -6.0f));
  float db = 0.0f;
  EXPECT_TRUE(mixer.GetFloat("TalkVolume", db));
  EXPECT_EQ(db, -6.0f);

  source.SetClip(Sine(300.0, 0.5f, 2.0, rate));
  source.SetOutput(&group);
  source.Play();
  app.RunSeconds(2.2);
  auto heard = app.platform.audioOut.Mono(0.5, 1.5);
  const double ratio = std::pow(2.0, 7.0 / 12.0);
  EXPECT_NEAR(mochi::test::DominantFrequency(heard, rate, 100, 1000) / 300.0, ratio, ratio * 0.02);
  EXPECT_NEAR(mochi::test::Rms(heard), 0.5f / std::sqrt(2.0f) * std::pow(10.0f, -6.0f / 20.0f),
              0.03f);
}

TEST_F(AudioFixture, MicrophoneCapturesTheScriptInStepWithTheClock) {
  auto& mic = app.platform.microphone;
  host::Microphone& capture = audio.Mic();
  ASSERT_EQ(capture.Devices().size(), 1u);
  int lo = -1, hi = -1;
  mic.maxFrequency = 16000;
  capture.GetDeviceCaps("", lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 16000);
  capture.GetDeviceCaps("No such mic", lo, hi);
  EXPECT_EQ(hi, 0);

  mic.Tone(500.0, 0.6f, 0.5, 0.5);  // heard between 0.5 s and 1 s of clock time
  app.Step();
  const double opened = app.engine.Clock().UnscaledTimeDouble();
  auto clip = capture.Start("", false, 999, 16000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Samples(), 999 * 16000);
  EXPECT_TRUE(capture.IsRecording(""));
  app.RunSeconds(1.5);
  const double now = app.engine.Clock().UnscaledTimeDouble();
  EXPECT_NEAR(capture.GetPosition(""), (now - opened) * 16000, 1.0);
  std::vector<float> tone(8000);
  clip->GetData(tone, static_cast<int>((0.5 - opened) * 16000));
  EXPECT_NEAR(mochi::test::DominantFrequency(tone, 16000, 300, 700), 500.0, 2.0);
  std::vector<float> before(1000);
  clip->GetData(before, 0);
  EXPECT_EQ(mochi::test::Peak(before), 0.0f);
  // Storage grows with what was captured, not with the clip's length.
  EXPECT_LT(clip->StorageBytes(), static_cast<std::size_t>(2 * 16000 * sizeof(float)) + 100000);

  capture.End("");
  EXPECT_FALSE(capture.IsRecording(""));
  EXPECT_EQ(capture.GetPosition(""), 0);
  EXPECT_FALSE(mic.IsOpen());
}

TEST_F(AudioFixture, MicrophoneRefusesWithoutPermissionOrDevice) {
  auto& mic = app.platform.microphone;
  mic.permissionGranted = false;
  EXPECT_FALSE(audio.Mic().HasUserAuthorization("android.permission.RECORD_AUDIO"));
  EXPECT_FALSE(audio.Mic().Start("", false, 10, 44100));
  EXPECT_TRUE(app.engine.Console().ContainsError("permission"));
  mic.permissionGranted = true;
  EXPECT_FALSE(audio.Mic().Start("Other", false, 10, 44100));
  mic.devices.clear();
  EXPECT_FALSE(audio.Mic().Start("", false, 10, 44100));
  EXPECT_EQ(mic.Opens(), 0);
}

TEST_F(AudioFixture, CaptureWithoutLoopEndsWhenTheClipIsFull) {
  auto clip = audio.Mic().Start("", false, 1, 8000);
  ASSERT_TRUE(clip);
  app.RunSeconds(1.5);
  EXPECT_FALSE(audio.Mic().IsRecording(""));
  EXPECT_FALSE(app.platform.microphone.IsOpen());
  auto looping = audio.Mic().Start("", true, 1, 8000);
  app.RunSeconds(1.5);
  EXPECT_TRUE(audio.Mic().IsRecording(""));
  EXPECT_NEAR(audio.Mic().GetPosition(""), 4000, 200);
}

TEST_F(AudioFixture, DestroyedClipIsWipedOnceTheRendererLetsGo) {
  auto clip = Sine(440.0, 0.5f, 2.0, rate);
  host::AudioClip* raw = clip.get();
  auto keep = clip;  // what another holder would still see
  source.SetClip(clip);
  source.Play();
  app.RunSeconds(0.2);
  source.SetClip(nullptr);
  audio.DestroyClip(clip);
  EXPECT_FALSE(clip);
  app.Step();
  std::vector<float> out(1000);
  raw->GetData(out, 0);
  EXPECT_EQ(mochi::test::Peak(out), 0.0f);
  EXPECT_LT(raw->StorageBytes(), 1000u);
}

TEST_F(AudioFixture, PlayAtStartsTheClipOnTheSampleOfItsTimeOrAtOnceWhenThatIsPast) {
  // A clip of constant level, so its first sample in the output is easy to find.
  auto clip = host::AudioClip::Create("dc", rate / 10, 1, rate);
  clip->SetData(std::vector<float>(static_cast<std::size_t>(rate / 10), 0.5f), 0);
  auto& late = app.engine.CreateObject("Late").AddComponent<host::AudioSource>();
  late.SetClip(clip);
  source.SetClip(clip);
  app.Step();
  auto firstSoundingFrame = [&](std::size_t from) {
    const auto& s = app.platform.audioOut.samples;
    for (std::size_t f = from; f * 2 < s.size(); ++f) {
      if (s[f * 2] != 0.0f) return static_cast<long>(f);
    }
    return -1L;
  };
  // Asked between frames: the next frame renders from the present clock time on.
  const double now = app.engine.Clock().UnscaledTimeDouble();
  const long nowFrame = static_cast<long>(app.platform.audioOut.Frames());
  source.PlayAt(now + 0.0071);
  app.Step();
  EXPECT_EQ(firstSoundingFrame(0), nowFrame + std::lround(0.0071 * rate));
  EXPECT_TRUE(source.IsPlaying());

  // A time already rendered, and one beyond this frame: at once, and in a later frame.
  source.Stop();
  app.RunSeconds(0.2);
  const long before = static_cast<long>(app.platform.audioOut.Frames());
  const double t = app.engine.Clock().UnscaledTimeDouble();
  source.PlayAt(t - 0.05);
  late.PlayAt(t + 0.0500);
  app.Step();
  EXPECT_EQ(firstSoundingFrame(static_cast<std::size_t>(before)), before);
  app.RunSeconds(0.2);
  const auto& s = app.platform.audioOut.samples;
  const long lateFrame = before + std::lround(0.05 * rate);
  // Each clip lasts 0.1 s: 0.5 before the second starts, 1.0 while both sound, 0.5 once the first
  // has ended.
  EXPECT_FLOAT_EQ(s[static_cast<std::size_t>(lateFrame - 1) * 2], 0.5f);
  EXPECT_FLOAT_EQ(s[static_cast<std::size_t>(lateFrame) * 2], 1.0f);
  EXPECT_FLOAT_EQ(s[static_cast<std::size_t>(lateFrame + std::lround(0.06 * rate)) * 2], 0.5f);
}
