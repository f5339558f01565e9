// The voice loop: its cost per frame, the voice effect's speed and what capture storage costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioEffect.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Speech.h"
#include "talking/HomeSceneLoad.h"

#ifdef MOCHI_BENCH_RUBBERBAND
#include <rubberband/RubberBandStretcher.h>
#endif

namespace {

constexpr int kRate = 44100;

/// A sentence from espeak-ng at 44.1 kHz, or (without espeak-ng) a voiced tone with syllables.
const std::vector<float>& Speech() {
  static const std::vector<float> speech = [] {
    const mochi::test::Speech spoken =
        mochi::test::Spoken("Hello Mochi, do you want to play with me today?");
    if (!spoken.samples.empty()) {
      std::vector<float> out = mochi::test::Resampled(spoken.samples, spoken.rate, kRate);
      for (float& v : out) v *= 0.3f;
      return out;
    }
    std::vector<float> out(static_cast<std::size_t>(3 * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = double(i) / kRate;
      const double syllable = std::max(0.0, std::sin(2 * M_PI * 4.0 * t));
      out[i] = static_cast<float>(
          0.3 * syllable * (std::sin(2 * M_PI * 220 * t) + 0.5 * std::sin(2 * M_PI * 440 * t)));
    }
    return out;
  }();
  return speech;
}

/// 60 s of speech: the sentence over and over.
std::vector<float> SixtySeconds() {
  const auto& s = Speech();
  std::vector<float> out(static_cast<std::size_t>(60 * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = s[i % s.size()];
  return out;
}

/// The voice loop's own step in the live home scene while the child talks every 4 seconds and
/// Mochi answers: the engine's call of it is switched off and the benchmark makes that call
/// itself after each frame, timing only the call.
void BM_VoiceLoopStep(benchmark::State& state) {
  mochi::test::SceneFixture home;
  platform::headless::HeadlessApp& app = home.app;
  mochi::Talking* talking = mochi::test::LoadHome(home);
  if (!talking) {
    state.SkipWithError("the home scene has no voice loop");
    return;
  }
  talking->SetEnabled(false);
  auto& mic = app.platform.microphone;
  mic.noiseRms = 0.002f;
  const double now = app.engine.Clock().UnscaledTimeDouble();
  for (int i = 0; i < 400; ++i) mic.Play(Speech(), kRate, now + 0.5 + 4.0 * i);

  double spent = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    app.Step(1.0 / 60.0);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    talking->Update();
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["pct_of_60fps_frame"] =
      100.0 * spent / static_cast<double>(state.iterations()) * 60.0;
}
BENCHMARK(BM_VoiceLoopStep)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// From the end of an utterance to the start of its playback. The voice loop waits out its
/// silence window first (scene data, reported as silence_window_s); what follows is the frame in
/// which the recording ends and the playback starts (the time of each iteration), then the mix
/// until the clip's start is heard (onset_ms: where in the frame it starts plus the voice effect's
/// own latency), then one device
/// buffer. round_trip_ms adds a whole frame of waiting (the end is noticed at a frame), that
/// frame, the onset and the desktop's device buffer.
void BM_UtteranceEndToPlayback(benchmark::State& state) {
  const std::vector<float>& speech = Speech();
  std::size_t last = 0;
  for (std::size_t i = 0; i < speech.size(); ++i)
    if (std::abs(speech[i]) > 0.01f) last = i;
  constexpr double kFrame = 1.0 / 60.0;
  constexpr double kSpeakAt = 0.5;
  double onsetMs = 0.0, silenceSeconds = 0.0, frameMs = 0.0;
  int measured = 0;
  for (auto _ : state) {
    mochi::test::SceneFixture home;
    platform::headless::HeadlessApp& app = home.app;
    app.platform.audioOut.Keep(true);
    mochi::Talking* talking = mochi::test::LoadHome(home);
    if (!talking) {
      state.SkipWithError("the home scene has no voice loop");
      return;
    }
    const double start = app.engine.Clock().UnscaledTimeDouble();
    app.platform.microphone.Play(speech, kRate, start + kSpeakAt);
    double frameStart = 0.0, spent = 0.0;
    for (int i = 0; i < 60 * 20 && !talking->playing; ++i) {
      frameStart = app.engine.Clock().UnscaledTimeDouble();
      const auto t = std::chrono::steady_clock::now();
      app.Step(kFrame);
      spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    }
    if (!talking->playing) {
      state.SkipWithError("Mochi never answered");
      return;
    }
    state.SetIterationTime(spent);
    const double speechEnd = start + kSpeakAt + static_cast<double>(last) / kRate;
    silenceSeconds += frameStart + kFrame - speechEnd;
    frameMs += spent * 1000.0;
    // The clip starts with the capture from before the voice; the voice effect keeps time, so
    // how much later the clip's first loud sample is heard than it sits in the clip is the
    // delay of the playback's start.
    const std::shared_ptr<host::AudioClip> voice = talking->recordVoice;
    std::vector<float> clip(static_cast<std::size_t>(voice->Samples()));
    voice->GetData(clip, 0);
    auto loud = [](const std::vector<float>& v) {
      return std::find_if(v.begin(), v.end(), [](float x) { return std::abs(x) > 0.02f; }) -
             v.begin();
    };
    app.RunSeconds(voice->Length() + 0.1, 60.0);
    const std::vector<float> mix =
        app.platform.audioOut.Mono(frameStart, frameStart + voice->Length());
    onsetMs += 1000.0 * static_cast<double>(loud(mix) - loud(clip)) / kRate;
    ++measured;
  }
  const double n = std::max(measured, 1);
  constexpr double kDeviceBufferMs = 1000.0 * platform::desktop::SdlAudioOutput::kBufferFrames /
                                     platform::desktop::SdlAudioOutput::kPreferredRate;
  state.counters["silence_window_s"] = silenceSeconds / n;
  state.counters["onset_ms"] = onsetMs / n;
  state.counters["device_buffer_ms"] = kDeviceBufferMs;
  state.counters["round_trip_ms"] = 1000.0 * kFrame + frameMs / n + onsetMs / n + kDeviceBufferMs;
}
BENCHMARK(BM_UtteranceEndToPlayback)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// The voice effect on 60 s of mono speech in mixer-sized blocks, as a real-time factor.
void BM_PitchShiftSoundTouch(benchmark::State& state) {
  const std::vector<float> input = SixtySeconds();
  std::vector<float> block(1024);
  double seconds = 0.0;
  for (auto _ : state) {
    host::PitchShiftEffect effect(kRate, 1, 8.0f, static_cast<int>(block.size()));
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at + block.size() <= input.size(); at += block.size()) {
      std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(at), block.size(), block.begin());
      effect.Process(block.data(), static_cast<int>(block.size()));
    }
    benchmark::DoNotOptimize(block.data());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["realtime_factor"] = 60.0 * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_PitchShiftSoundTouch)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef MOCHI_BENCH_RUBBERBAND
/// The same with Rubber Band in real-time mode, for comparison only (not shipped).
void BM_PitchShiftRubberBand(benchmark::State& state) {
  using RB = RubberBand::RubberBandStretcher;
  const std::vector<float> input = SixtySeconds();
  std::vector<float> block(1024), out(4096);
  double seconds = 0.0;
  for (auto _ : state) {
    RB stretcher(kRate, 1, RB::OptionProcessRealTime | RB::OptionPitchHighConsistency);
    stretcher.setPitchScale(std::pow(2.0, 8.0 / 12.0));
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at + block.size() <= input.size(); at += block.size()) {
      const float* in = input.data() + at;
      stretcher.process(&in, block.size(), false);
      while (stretcher.available() > 0) {
        float* o = out.data();
        stretcher.retrieve(&o, std::min<std::size_t>(out.size(), stretcher.available()));
      }
    }
    benchmark::DoNotOptimize(out.data());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["realtime_factor"] = 60.0 * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_PitchShiftRubberBand)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

/// Storage of a 999-second capture clip after 60 s of capture in frame-sized writes, against the
/// samples captured and against the clip's full length.
void BM_CaptureClipStorageAfter60s(benchmark::State& state) {
  const std::vector<float> input = SixtySeconds();
  const std::size_t perFrame = kRate / 60;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto clip = host::AudioClip::Create("capture", 999 * kRate, 1, kRate);
    for (std::size_t at = 0; at + perFrame <= input.size(); at += perFrame) {
      clip->SetData(std::span<const float>(input.data() + at, perFrame), static_cast<int>(at));
    }
    bytes = clip->StorageBytes();
    benchmark::DoNotOptimize(bytes);
  }
  const double samples = 60.0 * kRate * sizeof(float);
  state.counters["storage_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["overhead_pct"] = 100.0 * (static_cast<double>(bytes) - samples) / samples;
  state.counters["upfront_999s_MB"] = 999.0 * kRate * sizeof(float) / 1e6;
}
BENCHMARK(BM_CaptureClipStorageAfter60s)->Unit(benchmark::kMillisecond);

}  // namespace
