// The desktop's sound devices on SDL's disk driver, which writes what the speakers play to a file
// and reads what the microphone hears from another, both at about real time.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include <unistd.h>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioAnalysis.h"
#include "support/Frames.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using platform::desktop::SdlAudioOutput;
using platform::desktop::SdlMicrophone;

namespace {

std::vector<float> Sine(double hz, float peak, double seconds, int rate) {
  std::vector<float> s(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = peak * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  return s;
}

void WriteRaw(const fs::path& file, const std::vector<float>& samples) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(float)));
}

std::vector<float> ReadRaw(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  return out;
}

/// A headless engine whose sound devices are SDL's, started on the driver `driver`.
class SdlSound : public ::testing::Test {
 protected:
  struct Platform : platform::headless::HeadlessPlatform {
    std::unique_ptr<SdlAudioOutput> out;
    std::unique_ptr<SdlMicrophone> mic;
    host::AudioOutputDevice* AudioOutput() override { return out.get(); }
    host::MicrophoneDevice* Microphones() override { return mic.get(); }
  };

  void Start(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "speakers.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder / "microphone.raw").c_str(), 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    platform = std::make_unique<Platform>();
    engine = std::make_unique<host::Engine>(*platform);
    platform->out = std::make_unique<SdlAudioOutput>();
    platform->mic = std::make_unique<SdlMicrophone>();
  }

  void TearDown() override {
    engine.reset();
    platform.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Frames of wall-clock length, 10 ms apart, until `done` or `seconds` pass.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    auto last = std::chrono::steady_clock::now();
    const auto frame = [&] {
      const auto now = std::chrono::steady_clock::now();
      engine->Frame(std::chrono::duration<double>(now - last).count());
      last = now;
    };
    return mochi::test::RunUntil(frame, done,
                                 {.wallSeconds = seconds, .pause = std::chrono::milliseconds(10)});
  }

  host::AudioSource& Speaker(const std::vector<float>& mono, int rate) {
    host::AudioSource* source = nullptr;
    engine->Build(
        [&] { source = &engine->CreateObject("Speaker").AddComponent<host::AudioSource>(); });
    auto clip = host::AudioClip::Create("tone", static_cast<int>(mono.size()), 1, rate);
    clip->SetData(mono, 0);
    source->SetClip(clip);
    return *source;
  }

  mochi::test::TestFolder folder{"sdl"};
  std::unique_ptr<Platform> platform;
  std::unique_ptr<host::Engine> engine;
};

}  // namespace

TEST_F(SdlSound, TheSpeakersPlayTheMixerFromTheDeviceThread) {
  Start("disk");
  ASSERT_TRUE(platform->out->PullsOnOwnThread());
  const int rate = platform->out->SampleRate();
  host::AudioSource& speaker = Speaker(Sine(660.0, 0.25f, 0.5, 44100), 44100);
  speaker.Play();
  // The channel stops by itself at the clip's end, which only a renderer that pulls can reach.
  ASSERT_TRUE(RunUntil([&] { return !speaker.IsPlaying(); }, 5.0));
  EXPECT_GT(engine->Service<host::AudioSystem>().Renderer().AppliedSequence(), 0u);
  engine.reset();  // closes the device: the file is complete
  const std::vector<float> file = ReadRaw(folder / "speakers.raw");
  std::vector<float> left;
  for (std::size_t i = 0; i + 1 < file.size(); i += 2) left.push_back(file[i]);
  ASSERT_GT(left.size(), static_cast<std::size_t>(rate / 2));
  // Find the loud half-second and measure it.
  std::size_t onset = 0;
  while (onset < left.size() && std::abs(left[onset]) < 0.1f) ++onset;
  ASSERT_LT(onset + rate / 2, left.size());
  const auto tone = std::span(left).subspan(onset + rate / 20, static_cast<std::size_t>(rate / 4));
  EXPECT_NEAR(mochi::test::Magnitude(tone, 660.0, rate), 0.25, 0.02);
  EXPECT_NEAR(mochi::test::DominantFrequency(tone, rate, 200.0, 2000.0), 660.0, 2.0);
}

TEST_F(SdlSound, TheMicrophoneFillsTheCaptureClipOnTheMainThreadAndGoesOnWhereItStopped) {
  // The microphone hears 0.3 s of silence, 0.6 s of 440 Hz, then 880 Hz.
  std::vector<float> heard(static_cast<std::size_t>(0.3 * 44100), 0.0f);
  for (float v : Sine(440.0, 0.5f, 0.6, 44100)) heard.push_back(v);
  for (float v : Sine(880.0, 0.5f, 3.0, 44100)) heard.push_back(v);
  WriteRaw(folder / "microphone.raw", heard);
  Start("disk");
  host::Microphone& mic = engine->Service<host::AudioSystem>().Mic();
  ASSERT_EQ(mic.Devices().size(), 1u);
  int lo = -1, hi = -1;
  mic.GetDeviceCaps(mic.Devices().front(), lo, hi);
  EXPECT_EQ(hi, 0);  // any rate: SDL converts
  ASSERT_TRUE(mic.HasUserAuthorization("android.permission.RECORD_AUDIO"));
  EXPECT_TRUE(platform->mic->IsHeld());  // the check opened it, paused: nothing is read yet

  auto clip = mic.Start("", false, 999, 44100);
  ASSERT_TRUE(clip);
  const int want = static_cast<int>(1.2 * 44100);
  ASSERT_TRUE(RunUntil([&] { return mic.GetPosition("") >= want; }, 10.0));
  std::vector<float> got(static_cast<std::size_t>(want));
  clip->GetData(got, 0);
  std::size_t onset = 0;
  while (onset < got.size() && std::abs(got[onset]) < 0.1f) ++onset;
  EXPECT_NEAR(static_cast<double>(onset) / 44100, 0.3, 0.01);
  EXPECT_NEAR(mochi::test::Magnitude(std::span(got).subspan(onset + 2000, 8820), 440.0, 44100), 0.5,
              0.02);
  mic.End("");
  EXPECT_FALSE(platform->mic->IsCapturing());
  EXPECT_TRUE(platform->mic->IsHeld());

  // A new capture starts where the last one stopped: the 880 Hz part, not the file's start again.
  clip = mic.Start("", false, 999, 44100);
  ASSERT_TRUE(clip);
  ASSERT_TRUE(RunUntil([&] { return mic.GetPosition("") >= 8820; }, 10.0));
  got.assign(8820, 0.0f);
  clip->GetData(got, 0);
  EXPECT_NEAR(mochi::test::Magnitude(got, 880.0, 44100), 0.5, 0.02);
  EXPECT_LT(mochi::test::Magnitude(got, 440.0, 44100), 0.02);
  EXPECT_EQ(platform->mic->Dropped(), 0u);

  // In the background an idle microphone is let go; a capture that runs is not.
  platform->mic->Release();
  EXPECT_TRUE(platform->mic->IsHeld());
  mic.End("");
  platform->mic->Release();
  EXPECT_FALSE(platform->mic->IsHeld());
}

TEST_F(SdlSound, BackFromTheBackgroundACaptureGoesOnQuietlyWithNothingLostFromTheTimeAway) {
  WriteRaw(folder / "microphone.raw", Sine(440.0, 0.5f, 10.0, 44100));
  Start("disk");
  // A ring of under 0.2 s, so that a second away would overflow it.
  platform->mic = std::make_unique<SdlMicrophone>(8192);
  host::Microphone& mic = engine->Service<host::AudioSystem>().Mic();
  auto clip = mic.Start("", false, 999, 44100);
  ASSERT_TRUE(clip);
  ASSERT_TRUE(RunUntil([&] { return mic.GetPosition("") >= 44100 / 5; }, 10.0));

  // The window loses the focus for a second: no frames run, nobody reads the microphone.
  engine->SetPaused(true);
  platform->mic->SetPaused(true);
  EXPECT_TRUE(platform->mic->IsCapturing());
  std::this_thread::sleep_for(std::chrono::seconds(1));
  platform->mic->SetPaused(false);
  engine->SetPaused(false);

  const int back = mic.GetPosition("");
  ASSERT_TRUE(RunUntil([&] { return mic.GetPosition("") >= back + 44100 / 4; }, 10.0));
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(platform->mic->Dropped(), 0u);
  EXPECT_FALSE(engine->Console().ContainsError("Microphone samples were lost"));
  // After the return the clip holds what the microphone hears, whole.
  std::vector<float> got(8820);
  clip->GetData(got, back);
  EXPECT_NEAR(mochi::test::Magnitude(got, 440.0, 44100), 0.5, 0.02);
}

TEST_F(SdlSound, ALostOutputLeavesTheAppRunningSilentlyAndANewDeviceTakesOver) {
  Start("disk");
  host::AudioSource& speaker = Speaker(Sine(660.0, 0.25f, 30.0, 44100), 44100);
  speaker.SetLoop(true);
  speaker.Play();
  ASSERT_TRUE(RunUntil([&] { return platform->out->PulledFrames() > 48000 / 5; }, 5.0));
  auto& audio = engine->Service<host::AudioSystem>();

  // SDL reports the device gone. The engine renders from now on, only the time that passes.
  SDL_AudioDeviceID id = 0;
  for (SDL_AudioDeviceID candidate = 1; candidate < 16 && id == 0; ++candidate)
    if (SDL_GetAudioDeviceStatus(candidate) == SDL_AUDIO_PLAYING) id = candidate;
  ASSERT_NE(id, 0u);
  platform->out->DeviceRemoved(id);
  EXPECT_FALSE(platform->out->PullsOnOwnThread());
  EXPECT_TRUE(engine->Console().ContainsError("Sound output lost"));
  const std::uint64_t before = audio.RenderedFrames();
  engine->Frame(0.02);
  EXPECT_NEAR(static_cast<double>(audio.RenderedFrames() - before), 0.02 * audio.SampleRate(), 2.0);
  // Commands are still taken up, so clips are let go as usual.
  speaker.Stop();
  engine->Frame(0.02);
  EXPECT_FALSE(speaker.IsPlaying());

  platform->out->DeviceAdded();
  ASSERT_TRUE(platform->out->PullsOnOwnThread());
  EXPECT_EQ(platform->out->SampleRate(), audio.SampleRate());
  const std::uint64_t pulled = platform->out->PulledFrames();
  EXPECT_TRUE(RunUntil([&] { return platform->out->PulledFrames() > pulled + 4800; }, 5.0));
}

TEST_F(SdlSound, WithoutAnAudioSystemTheAppRunsSilentlyAndDoesNotListen) {
  Start("no-such-driver");
  EXPECT_FALSE(platform->out->PullsOnOwnThread());
  EXPECT_TRUE(engine->Console().ContainsError("Sound is off"));
  host::Microphone& mic = engine->Service<host::AudioSystem>().Mic();
  EXPECT_TRUE(mic.Devices().empty());
  EXPECT_FALSE(mic.HasUserAuthorization("android.permission.RECORD_AUDIO"));
  EXPECT_FALSE(mic.Start("", false, 999, 44100));
  host::AudioSource& speaker = Speaker(Sine(660.0, 0.25f, 0.1, 44100), 44100);
  speaker.Play();
  for (int i = 0; i < 10; ++i) engine->Frame(0.02);
  EXPECT_FALSE(speaker.IsPlaying());  // rendered in step with the clock and dropped
}
