// The real home scene: posing Mochi from its state machine, and whole frames of the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "character/MochiPose.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "talking/HomeSceneLoad.h"
#include "talking/TalkingUiController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct Home : mochi::test::SceneFixture {
  mochi::Talking* talking = nullptr;
  mochi::MochiPose* pose = nullptr;
  host::Animator* animator = nullptr;

  Home(int w, int h) : SceneFixture(w, h) {
    talking = mochi::test::LoadHome(*this, 3);
    pose = app.engine.FindComponent<mochi::MochiPose>();
    animator = talking->character->GetComponent<host::Animator>();
    talking->_debugMuteListening = true;
  }
  /// A second of loud voice on the talking channel, looping, with Mochi in its talking state.
  void Speak() {
    auto clip = host::AudioClip::Create("mochivoice", 44100, 1, 44100);
    std::vector<float> s(44100);
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i] = 0.4f *
             std::sin(2.0f * std::numbers::pi_v<float> * 250.0f * static_cast<float>(i) / 44100.0f);
    }
    clip->SetData(s, 0);
    host::AudioSource& voice = *talking->talkingAudioSource.Get();
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.Play();
    animator->Play("Talk");
    app.RunFrames(3);
  }
};

// One pose of Mochi (sampling, blending, writing the parts, eyes, mouth and props).
void BM_MochiPose(benchmark::State& state, const char* animation) {
  Home home(1080, 1920);
  if (std::string(animation) == "Talk") {
    home.Speak();
  } else {
    home.animator->Play(animation);
    home.app.RunFrames(3);
  }
  for (auto _ : state) home.pose->Apply();
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_MochiPose, idle, "Sweet Dancing 0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MochiPose, dance, "Dance_FootLateral")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MochiPose, talking, "Talk")->Unit(benchmark::kMicrosecond);

// A whole frame of the home scene: input, voice loop, reactions, state machines, pose,
// particles, drawing on the software renderer, audio.
void BM_HomeSceneFrame(benchmark::State& state) {
  Home home(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  home.animator->Play("Dance_FootLateral");
  for (auto _ : state) home.app.Step(kFrameSeconds);
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomeSceneFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The same frame with the game selector open over the dimmed room (its panel, title and seven
// room buttons drawn every frame).
void BM_HomeSceneFrameSelectorOpen(benchmark::State& state) {
  Home home(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  home.app.RunSeconds(1.0);  // the curtain has opened
  home.app.engine.FindComponent<mochi::TalkingUiController>()->OpenGameSelector();
  home.app.RunSeconds(1.0);  // the selector has arrived, the dimming is full
  for (auto _ : state) home.app.Step(kFrameSeconds);
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomeSceneFrameSelectorOpen)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond);

}  // namespace
