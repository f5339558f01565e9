/*
 * Plays clips through the whole audio path of a headless app and checks what comes out of its
 * speakers. A source renders a clip, directly or through a mixer group with effects, while the app
 * steps; the output is kept and read back by clock time, so sound can be compared with the moment
 * Play was called. The microphone runs the other way, from scripted tones into a clip. Time passes
 * when the app is stepped, so the tests note the clock before an action, run for a while and then
 * inspect that stretch.
 */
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

// Fills a mono clip with seconds * rate samples, for instance 0.5 * 22050 = 11025. The phase
// starts at zero, so the first sample is exactly 0, which the lag test below relies on.
std::shared_ptr<host::AudioClip> Sine(double hz, float amplitude, double seconds, int rate) {
  auto clip = host::AudioClip::Create("sine", static_cast<int>(seconds * rate), 1, rate);
  std::vector<float> s(static_cast<std::size_t>(clip->Samples()));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  }
  clip->SetData(s, 0);
  return clip;
}

/// A pure delay of `frames` output frames: what a lagging effect does to timing, and nothing
/// else, so that what is heard can be compared sample by sample.
class DelayEffect : public host::AudioEffect {
 public:
  // The ring holds interleaved samples, so a delay of 2000 frames in stereo takes 4000 slots.
  // There must be at least one frame, because Process takes the position modulo the ring's size.
  DelayEffect(int channels, int frames)
      : channels_(channels), frames_(frames), ring_(static_cast<std::size_t>(channels * frames)) {}
  void Process(float* samples, int frames) override {
    for (int i = 0; i < frames * channels_; ++i) {
      // The slot gives back the sample stored one full ring ago and takes the new one. The ring's
      // size is a multiple of the channel count, so a sample returns on the channel it came from.
      std::swap(samples[i], ring_[at_]);
      at_ = (at_ + 1) % ring_.size();
    }
  }
  // The position can stay where it is: once all slots are zero, any starting slot gives the same
  // silence.
  void Reset() override { std::fill(ring_.begin(), ring_.end(), 0.0f); }
  bool SetParameter(std::string_view, float) override { return false; }
  bool GetParameter(std::string_view, float&) const override { return false; }
  int LatencyFrames() const override { return frames_; }

 private:
  int channels_, frames_;
  std::vector<float> ring_;
  // Carried over between calls, so the delay does not depend on how the stream is cut into blocks.
  std::size_t at_ = 0;
};

/// Index of the first sample louder than `level`, or -1.
long FirstAbove(const std::vector<float>& s, float level) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::abs(s[i]) > level) return static_cast<long>(i);
  }
  return -1;
}

// The order of the members matters: the audio system, the source and the rate are all taken from
// app, which must be built first.
struct AudioFixture : ::testing::Test {
  platform::headless::HeadlessApp app;
  host::AudioSystem& audio = app.engine.Service<host::AudioSystem>();
  host::AudioSource& source = app.engine.CreateObject("Speaker").AddComponent<host::AudioSource>();
  const int rate = app.platform.audioOut.sampleRate;

  AudioFixture() { app.platform.audioOut.Keep(true); }  // these tests listen
};

}  // namespace

TEST(AudioClip, ReadsBeyondTheEndAsSilenceAndGrowsWithWrites) {
  // A clip of 999 s would take about 176 MB if all its samples were allocated up front.
  auto clip = host::AudioClip::Create("c", 999 * 44100, 1, 44100);
  ASSERT_TRUE(clip);
  const std::size_t empty = clip->StorageBytes();
  EXPECT_LT(empty, 100u * 1024u);  // the block table only
  std::vector<float> second(44100, 0.5f);
  for (int s = 0; s < 60; ++s) clip->SetData(second, s * 44100);
  const double samplesBytes = 60.0 * 44100 * sizeof(float);
  // Sixty seconds of samples take 10,584,000 bytes, and the clip may add at most a tenth for its
  // own bookkeeping and partly used blocks.
  EXPECT_LE(static_cast<double>(clip->StorageBytes()), samplesBytes * 1.10);

  std::vector<float> out(8, -1.0f);
  // The read starts four samples before the end of what was written, so out[3] is the last written
  // sample and out[4] the first unwritten one.
  clip->GetData(out, 60 * 44100 - 4);
  EXPECT_EQ(out[3], 0.5f);
  EXPECT_EQ(out[4], 0.0f);
  EXPECT_FALSE(clip->GetData(out, -1));
  // The first two samples lie inside the clip but were not written, and the other six lie beyond
  // its end; both kinds read as zero.
  clip->GetData(out, 999 * 44100 - 2);  // past the end
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[7], 0.0f);

  clip->Wipe();
  clip->GetData(out, 100);
  EXPECT_EQ(out[0], 0.0f);
  // Wiping gives the sample blocks back as well, leaving the same storage as in a clip that was
  // just created.
  EXPECT_EQ(clip->StorageBytes(), empty);
  EXPECT_FALSE(host::AudioClip::Create("bad", 0, 1, 44100));
}

TEST_F(AudioFixture, NonLoopingChannelStopsWhenItsClipEndsOnTheClock) {
  source.SetClip(Sine(440.0, 0.5f, 0.5, 22050));
  app.Step();
  // Taken before Play, this marks where the clip begins in the kept output.
  const double started = app.engine.Clock().UnscaledTimeDouble();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // The two checks stand on either side of the clip's end: 0.45 s is before 0.5 s, and 0.55 s is
  // after it.
  app.RunSeconds(0.45);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.45f, 0.05f);
  app.RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());

  // What was heard: the tone for half a second, then silence; resampled from 22050 Hz.
  auto heard = app.platform.audioOut.Mono(started, started + 0.5);
  // The right pitch proves the resampling: samples sent out at the output's own rate would sound
  // at 440 * rate / 22050 Hz.
  EXPECT_NEAR(mochi::test::DominantFrequency(heard, rate, 300, 600), 440.0, 2.0);
  EXPECT_NEAR(mochi::test::Peak(heard), 0.5f, 0.02f);
  EXPECT_EQ(mochi::test::Peak(app.platform.audioOut.Mono(started + 0.52, started + 0.55)), 0.0f);
}

TEST_F(AudioFixture, PauseResumeLoopAndVolume) {
  // The clip holds 1000 * 0.2 = 200 whole periods, so its end joins its start without a jump when
  // it loops.
  source.SetClip(Sine(1000.0, 0.8f, 0.2, rate));
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  app.RunSeconds(1.0);
  EXPECT_TRUE(source.IsPlaying());  // looping past its end
  auto looped = app.platform.audioOut.Mono(0.3, 0.9);
  // The clip's amplitude times the volume: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(mochi::test::Peak(looped), 0.4f, 0.02f);

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  const double pausedAt = app.engine.Clock().UnscaledTimeDouble();
  app.RunSeconds(0.5);
  // The window opens 0.02 s after the pause, so the moment of switching itself is not judged.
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
  // This clip is a throwaway source of samples. They go into a clip twice as long, whose unwritten
  // second half reads as silence.
  Sine(440.0, 0.6f, 0.5, rate)->GetData(tone, 0);
  auto clip = host::AudioClip::Create("tone then quiet", rate, 1, rate);
  clip->SetData(tone, 0);
  EXPECT_EQ(source.OutputLevel(), 0.0f);  // stopped
  source.SetClip(clip);
  source.SetVolume(0.5f);
  source.Play();
  struct Case {
    double at;    // seconds after Play
    // The RMS of a sine is its amplitude divided by the square root of 2, so the tone gives 0.6 /
    // 1.414 * 0.5, about 0.212.
    float level;  // expected RMS times volume
  } cases[] = {{0.25, 0.6f / std::numbers::sqrt2_v<float> * 0.5f}, {0.75, 0.0f}};
  double now = 0.0;
  for (const Case& c : cases) {
    // The cases give times since Play but RunSeconds takes a duration, so the second case runs
    // 0.75 - 0.25 = 0.5 s more.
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
  // A clip is set by now, so it is the disabled state alone that keeps this from playing.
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
  // The group runs its effects in the order of this list, and their positions in it are the
  // indices used when a parameter is exposed.
  effects.push_back(std::make_unique<host::PitchShiftEffect>(rate, audio.Channels(), 7.0f,
                                                             host::AudioRenderer::kBlockFrames));
  effects.push_back(std::make_unique<host::GainEffect>(audio.Channels()));
  host::AudioMixerGroup& group = mixer.AddGroup("Voice", std::move(effects));
  // Index 1 is the gain effect, counting from 0. Index 5 is beyond the two effects in the group,
  // so that request is refused.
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
  // The window lies well inside the 2 s clip, away from its start and its end, so it holds a
  // steady tone.
  auto heard = app.platform.audioOut.Mono(0.5, 1.5);
  // Seven semitones up is a factor of 2^(7/12), about 1.498, which takes 300 Hz to about 449 Hz.
  const double ratio = std::pow(2.0, 7.0 / 12.0);
  EXPECT_NEAR(mochi::test::DominantFrequency(heard, rate, 100, 1000) / 300.0, ratio, ratio * 0.02);
  // The sine's RMS is 0.5 / 1.414 = 0.354, and -6 dB is a factor of about 0.501, which leaves
  // about 0.177.
  EXPECT_NEAR(mochi::test::Rms(heard), 0.5f / std::sqrt(2.0f) * std::pow(10.0f, -6.0f / 20.0f),
              0.03f);
}

TEST_F(AudioFixture, MicrophoneCapturesTheScriptInStepWithTheClock) {
  auto& mic = app.platform.microphone;
  host::Microphone& capture = audio.Mic();
  ASSERT_EQ(capture.Devices().size(), 1u);
  int lo = -1, hi = -1;
  mic.maxFrequency = 16000;
  // The empty name stands for the default device. Both values start at -1, so the checks show that
  // the call really wrote them.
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
  // The position counts samples since the device was opened: about 1.5 s * 16000 = 24000.
  EXPECT_NEAR(capture.GetPosition(""), (now - opened) * 16000, 1.0);
  std::vector<float> tone(8000);
  // Sample 0 of the clip was captured at the time in opened, while the tone is scripted in clock
  // time, so that start has to be subtracted. The 8000 samples then cover the tone's half second.
  clip->GetData(tone, static_cast<int>((0.5 - opened) * 16000));
  EXPECT_NEAR(mochi::test::DominantFrequency(tone, 16000, 300, 700), 500.0, 2.0);
  // A thousand samples last 0.0625 s, which ends well before the tone begins.
  std::vector<float> before(1000);
  clip->GetData(before, 0);
  EXPECT_EQ(mochi::test::Peak(before), 0.0f);
  // Storage grows with what was captured, not with the clip's length.
  EXPECT_LT(clip->StorageBytes(), static_cast<std::size_t>(2 * 16000 * sizeof(float)) + 100000);

  capture.End("");
  EXPECT_FALSE(capture.IsRecording(""));
  EXPECT_EQ(capture.GetPosition(""), 0);
  // Ending the capture must also close the device, so that it is not held open once nobody
  // records.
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
  // With the list empty, even the default device cannot be opened.
  mic.devices.clear();
  EXPECT_FALSE(audio.Mic().Start("", false, 10, 44100));
  // The refusals come before the device is touched: none of the three attempts opened it.
  EXPECT_EQ(mic.Opens(), 0);
}

TEST_F(AudioFixture, CaptureWithoutLoopEndsWhenTheClipIsFull) {
  auto clip = audio.Mic().Start("", false, 1, 8000);
  ASSERT_TRUE(clip);
  // Half a second longer than the clip, so the capture has to stop and close the device by itself.
  app.RunSeconds(1.5);
  EXPECT_FALSE(audio.Mic().IsRecording(""));
  EXPECT_FALSE(app.platform.microphone.IsOpen());
  auto looping = audio.Mic().Start("", true, 1, 8000);
  app.RunSeconds(1.5);
  EXPECT_TRUE(audio.Mic().IsRecording(""));
  // After 1.5 s, 12000 samples were captured into a clip of 8000, so the position has wrapped
  // round to 4000. The tolerance of 200 samples is 25 ms.
  EXPECT_NEAR(audio.Mic().GetPosition(""), 4000, 200);
}

TEST_F(AudioFixture, DestroyedClipIsWipedOnceTheRendererLetsGo) {
  auto clip = Sine(440.0, 0.5f, 2.0, rate);
  // The plain pointer stays valid because keep still shares the clip after DestroyClip has emptied
  // the variable passed to it.
  host::AudioClip* raw = clip.get();
  auto keep = clip;  // what another holder would still see
  source.SetClip(clip);
  source.Play();
  app.RunSeconds(0.2);
  // The source has to let go of the clip first, since a clip that is still being rendered cannot
  // be wiped.
  source.SetClip(nullptr);
  audio.DestroyClip(clip);
  EXPECT_FALSE(clip);
  // The check comes after a further step, which gives the renderer a frame in which to drop its
  // hold on the clip.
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
  // Channel 0 of the output at timeline frame f (frame f sounds at clock f / rate).
  auto at = [&](long f) {
    const auto& out = app.platform.audioOut;
    return out.Kept()[static_cast<std::size_t>(f - static_cast<long>(out.KeptFrom())) * 2];
  };
  auto firstSoundingFrame = [&](long from) {
    for (long f = from; f < static_cast<long>(app.platform.audioOut.Frames()); ++f) {
      if (at(f) != 0.0f) return f;
    }
    return -1L;
  };
  // Asked between frames: the next frame renders from the present clock time on.
  const double now = app.engine.Clock().UnscaledTimeDouble();
  const long nowFrame = static_cast<long>(app.platform.audioOut.Frames());
  source.PlayAt(now + 0.0071);
  app.Step();
  // The start has to fall on the exact frame inside the step. At 44100 Hz, for instance, 0.0071 s
  // is 313.11 frames, so it is frame 313.
  EXPECT_EQ(firstSoundingFrame(nowFrame), nowFrame + std::lround(0.0071 * rate));
  EXPECT_TRUE(source.IsPlaying());

  // A time already rendered, and one beyond this frame: at once, and in a later frame.
  source.Stop();
  // Lets the output run on in silence, so that the next sound found belongs to the calls below.
  app.RunSeconds(0.2);
  const long before = static_cast<long>(app.platform.audioOut.Frames());
  const double t = app.engine.Clock().UnscaledTimeDouble();
  source.PlayAt(t - 0.05);
  late.PlayAt(t + 0.0500);
  app.Step();
  EXPECT_EQ(firstSoundingFrame(before), before);
  app.RunSeconds(0.2);
  const long lateFrame = before + std::lround(0.05 * rate);
  // Each clip lasts 0.1 s: 0.5 before the second starts, 1.0 while both sound, 0.5 once the first
  // has ended.
  EXPECT_FLOAT_EQ(at(lateFrame - 1), 0.5f);
  // Both sounding here also shows that the overdue clip began at its first sample: had it skipped
  // the 0.05 s it was late, it would have ended by now.
  EXPECT_FLOAT_EQ(at(lateFrame), 1.0f);
  // This is 0.11 s after the first clip began, past its 0.1 s, and 0.06 s into the second.
  EXPECT_FLOAT_EQ(at(lateFrame + std::lround(0.06 * rate)), 0.5f);
}

TEST(PitchShift, OutputLagsTheInputByItsLatencyWhateverTheBlocksAndNeverDropsOut) {
  constexpr int kRate = 44100;
  constexpr int kStart = 5000;  // the tone starts here, after silence
  std::vector<float> input(kRate * 2, 0.0f);
  for (int i = kStart; i < static_cast<int>(input.size()); ++i) {
    const double t = static_cast<double>(i - kStart) / kRate;
    input[static_cast<std::size_t>(i)] =
        0.5f * static_cast<float>(std::min(1.0, t * 1000.0) *
                                  std::sin(2.0 * std::numbers::pi * 200.0 * t));
  }
  host::PitchShiftEffect effect(kRate, 1, 8.0f, 1024);
  const int latency = effect.LatencyFrames();
  EXPECT_GT(latency, 0);
  // The lag must stay below 0.2 s, which is 8820 frames at this rate.
  EXPECT_LT(latency, kRate / 5);
  // 735 frames are one sixtieth of a second at 44100 Hz. The last list is cycled through, so the
  // block size changes from call to call. No block is larger than the 1024 given to the
  // constructor.
  const std::vector<int> sizes[] = {{1024}, {735}, {64}, {1024, 17, 300, 999, 5}};
  for (const std::vector<int>& blocks : sizes) {
    // The same effect serves all block patterns, so what is left of the previous run must be
    // cleared first.
    effect.Reset();
    std::vector<float> out;
    for (std::size_t at = 0, k = 0; at < input.size(); ++k) {
      // The last block is cut to what remains of the input, so that the output ends up exactly as
      // long.
      const std::size_t n = std::min<std::size_t>(
          static_cast<std::size_t>(blocks[k % blocks.size()]), input.size() - at);
      std::vector<float> block(input.begin() + static_cast<std::ptrdiff_t>(at),
                               input.begin() + static_cast<std::ptrdiff_t>(at + n));
      effect.Process(block.data(), static_cast<int>(n));
      out.insert(out.end(), block.begin(), block.end());
      at += n;
    }
    // Heard where the latency says, give or take SoundTouch's seek window (about 15 ms).
    const long heard = FirstAbove(out, 0.02f);
    // The tolerance of 15 ms is about 661 frames on either side.
    EXPECT_NEAR(heard, kStart + latency, 0.015 * kRate) << blocks.size() << " " << blocks[0];
    // The tone goes on without a gap: no run of 2 ms of silence once it is heard.
    int quiet = 0, longestQuiet = 0;
    for (std::size_t i = static_cast<std::size_t>(heard) + 2000; i < out.size(); ++i) {
      // A sine comes close to zero at its crossings, so a single quiet sample means nothing; the
      // count restarts with the next louder one, and a run of 88 samples or more fails.
      quiet = std::abs(out[i]) < 1e-4f ? quiet + 1 : 0;
      longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(longestQuiet, kRate / 500) << blocks[0];
    // Leaves out the first 4000 samples, so the onset does not blur the measured pitch. Eight
    // semitones up take 200 Hz to about 317 Hz.
    const std::vector<float> steady(out.begin() + heard + 4000, out.end());
    EXPECT_NEAR(mochi::test::DominantFrequency(steady, kRate, 100, 1000) / 200.0,
                std::pow(2.0, 8.0 / 12.0), 0.03);
  }
}

TEST_F(AudioFixture, AClipIntoALaggingGroupIsHeardWhenItPlaysAndToItsEnd) {
  constexpr int kLag = 2000;
  host::AudioMixer& mixer = audio.Mixer("Lagging");
  std::vector<std::unique_ptr<host::AudioEffect>> effects;
  effects.push_back(std::make_unique<DelayEffect>(audio.Channels(), kLag));
  host::AudioMixerGroup& group = mixer.AddGroup("Delayed", std::move(effects));
  auto clip = Sine(350.0, 0.5f, 0.5, rate);
  std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
  clip->GetData(samples, 0);
  source.SetOutput(&group);
  source.SetClip(clip);

  // Twice: from a group that never ran, and again once it has fallen quiet.
  for (int round = 0; round < 2; ++round) {
    // Long enough for the group to fall silent, so that the second round starts it afresh.
    app.RunSeconds(1.5);
    const double playedAt = app.engine.Clock().UnscaledTimeDouble();
    source.Play();
    app.RunSeconds(0.45);
    EXPECT_TRUE(source.IsPlaying());
    // The source's time follows the clock from Play on; the group's lag must not show in it or
    // delay the stop at 0.5 s.
    EXPECT_NEAR(source.Time(), 0.45f, 0.02f);
    app.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
    // From the frame of Play on: the clip, sample for sample, from its first sample to its last.
    const std::vector<float> heard = app.platform.audioOut.Mono(playedAt, playedAt + 0.6);
    const long first = FirstAbove(heard, 1e-6f);
    ASSERT_GE(first, 0) << round;
    // Had the lag gone uncorrected, the sound would begin 2000 frames late, where one frame of the
    // app at 44100 Hz lasts 735.
    EXPECT_LT(first, rate / 60 + 1) << round;  // within the frame that played it
    // FirstAbove therefore finds the clip's second sample, and one step back lines the output up
    // with samples[0].
    const std::size_t from = static_cast<std::size_t>(first) - 1;  // the clip's first sample is 0
    for (std::size_t i = 0; i < samples.size() && from + i < heard.size(); ++i) {
      ASSERT_NEAR(heard[from + i], samples[i], 1e-6f) << round << " at " << i;
    }
    // Nothing may follow the clip's last sample, neither a repeated tail nor leftovers from the
    // delay ring.
    EXPECT_EQ(mochi::test::Peak(std::vector<float>(
                  heard.begin() + static_cast<std::ptrdiff_t>(from + samples.size()), heard.end())),
              0.0f)
        << round;
  }

  // A second channel that joins while the group sounds is mixed at its play position and heard
  // the lag late; the first one goes on undisturbed.
  host::AudioSource& second = app.engine.CreateObject("Second").AddComponent<host::AudioSource>();
  second.SetOutput(&group);
  second.SetClip(Sine(900.0, 0.3f, 0.3, rate));
  // The clip holds 350 * 0.5 = 175 whole periods, so looping leaves one pure tone to measure
  // beside the second one.
  source.SetLoop(true);
  source.Play();
  app.RunSeconds(0.3);
  const double joinedAt = app.engine.Clock().UnscaledTimeDouble();
  second.Play();
  app.RunSeconds(0.5);
  const std::vector<float> mix = app.platform.audioOut.Mono(joinedAt, joinedAt + 0.5);
  const double lag = static_cast<double>(kLag) / rate;
  // Stops at nine tenths of the lag, just before the second tone can come out of the delay.
  const std::vector<float> before(mix.begin(),
                                  mix.begin() + static_cast<std::ptrdiff_t>(lag * rate * 0.9));
  // Starts a thirtieth of a second after the lag, so the second tone has surely set in, and the
  // 4096 samples end before its 0.3 s are over.
  const std::vector<float> after(
      mix.begin() + static_cast<std::ptrdiff_t>(lag * rate + rate / 30),
      mix.begin() + static_cast<std::ptrdiff_t>(lag * rate + rate / 30 + 4096));
  EXPECT_LT(mochi::test::Magnitude(before, 900.0, rate), 0.02);
  // Each tone keeps its own amplitude, 0.3 and 0.5, so the newcomer is heard in full and the
  // looping clip has lost nothing.
  EXPECT_NEAR(mochi::test::Magnitude(after, 900.0, rate), 0.3, 0.05);
  EXPECT_NEAR(mochi::test::Magnitude(after, 350.0, rate), 0.5, 0.05);
}
