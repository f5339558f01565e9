// The drop game during play: a whole frame with 40 objects falling while a finger sweeps Mochi
// across the field, at two screen sizes; the release of one falling object by the spawner; and
// one pass of the 2D trigger tests over the 40 objects and Mochi.
//
// The game is seeded, so every run sees the same falls. The topping up to 40 objects and the
// refilling of lost lives (so that the game never ends) are left out of the timings.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/EventManager.h"
#include "core/Evento.h"
#include "games/drop/DropScene.h"
#include "games/drop/ScoreDrop.h"
#include "games/drop/Spawneable.h"
#include "games/drop/Spawner.h"
#include "games/drop/StartMenu.h"
#include "games/drop/UIcontrol.h"
#include "host/physics/Physics2D.h"
#include "host/ui/Button.h"
#include "support/SceneFixture.h"

namespace {

constexpr std::size_t kFalling = 40;

/// The drop game opened, started and past its count-down, with the treat spawner left to the
/// benchmark (it releases nothing by itself).
struct DropPlay {
  explicit DropPlay(int w, int h) : room(w, h) {
    room.app.platform.os.screen.fullDisplayHeight = h;
    room.app.engine.Scenes().Register("Game_Drop", [](host::Engine& e) {
      mochi::BuildDropScene(e, mochi::DropSceneOptions{11});
    });
    room.Load("Game_Drop", 3);
    room.app.RunSeconds(1.5);  // the curtain away, the start menu in
    control = room.app.engine.FindComponent<mochi::UIcontrol>();
    control->startMenu->startButton->onClick.Invoke();
    treats = room.app.engine.Find("Spawners/TreatSpawner")->GetComponent<mochi::Spawner>();
    room.RunUntil([&] { return treats->isOn; }, 6.0);
    treats->isOn = false;
  }

  /// Releases objects until `kFalling` are on their way, lives back to three.
  void TopUp() {
    while (treats->Released() < kFalling) treats->Spawn();
    mochi::ScoreDrop& bar = *control->scoreDrop.Get();
    if (bar.lives < 3) bar.lives = 3;
  }

  mochi::test::SceneFixture room;
  mochi::UIcontrol* control = nullptr;
  mochi::Spawner* treats = nullptr;
};

void BM_DropPlayFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  DropPlay play(w, h);
  play.TopUp();
  play.room.app.Step();
  const glm::vec2 from{0.2f * static_cast<float>(w), 0.3f * static_cast<float>(h)};
  play.room.app.platform.touches.Down(0, from);
  play.room.app.Step();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    play.TopUp();
    state.ResumeTiming();
    const float t = static_cast<float>(i++ % 180) / 180.0f;
    const float sweep = t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t;  // there and back in three seconds
    play.room.app.platform.touches.Move(
        0, from + glm::vec2(0.6f * static_cast<float>(w) * sweep, 0.0f));
    play.room.app.Step();
  }
  play.room.app.platform.touches.Up(0, from);
  play.room.app.Step();
  if (play.control->scoreDrop->lives <= 0) state.SkipWithError("the game ended during the run");
}
BENCHMARK(BM_DropPlayFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DropSpawn(benchmark::State& state) {
  DropPlay play(540, 960);
  for (auto _ : state) {
    benchmark::DoNotOptimize(play.treats->Spawn());
    if (play.treats->Released() >= kFalling) {
      state.PauseTiming();
      mochi::EventManager::Manager().Send(mochi::Evento::DESTROY_SPAWNEABLE);
      play.room.app.Step();
      state.ResumeTiming();
    }
  }
}
// A fixed count: each clearing away of the released objects is a whole frame, left out of the
// timing but not out of the run's length.
BENCHMARK(BM_DropSpawn)->Iterations(4000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void BM_DropCollisionPass(benchmark::State& state) {
  DropPlay play(540, 960);
  play.TopUp();
  play.room.app.Step();  // the new objects' shapes registered
  auto& physics = play.room.app.engine.Service<host::Physics2D>();
  for (auto _ : state) physics.Step();
  state.counters["shapes"] = static_cast<double>(play.treats->Released() + 1);
}
BENCHMARK(BM_DropCollisionPass)->Unit(benchmark::kMicrosecond);

}  // namespace
