// The hearts game during play: a whole frame with 30 hearts on the three lanes (spread from the
// back of the stage to the front) while a finger holds the middle plate, at two screen sizes; one
// pass of the 3D trigger tests over those hearts and the raised cone; and how far the game's
// clock runs from the song's playback over a whole song, with frames of uneven length.
//
// The game is seeded, so every run sees the same hearts. The topping up to 30 hearts is left out
// of the timings; the spawners' own releases are off.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "games/hearts/HeartsScene.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "games/hearts/Hearts_Game.h"
#include "games/hearts/Hearts_IntroScreen.h"
#include "games/hearts/Hearts_Spawneable.h"
#include "games/hearts/Hearts_Spawner.h"
#include "games/hearts/Hearts_UiControl.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/physics/Physics.h"
#include "support/SceneFixture.h"

namespace {

using namespace mochi::hearts_stage;

constexpr std::size_t kHearts = 30;

/// The hearts game opened at normal and past its count-down.
struct HeartsPlay {
  HeartsPlay(int w, int h) : room(w, h) {
    room.app.engine.Scenes().Register("Game_Hearts", [](host::Engine& e) {
      mochi::BuildHeartsScene(e, mochi::HeartsSceneOptions{5});
    });
    room.Load("Game_Hearts", 3);
    game = room.app.engine.FindComponent<mochi::Hearts_Game>();
    control = room.app.engine.FindComponent<mochi::Hearts_UiControl>();
    room.app.RunSeconds(1.5);  // the curtain away, the menu in
    control->introScreen.Get()->ChooseLevel(2);
    room.RunUntil([&] { return game->isPlaying; }, 6.0);
    const char* names[] = {"Spawners/SpawnerRed", "Spawners/SpawnerBlue", "Spawners/SpawnerGreen"};
    for (int lane = 0; lane < 3; ++lane) {
      spawners[lane] = room.app.engine.Find(names[lane])->GetComponent<mochi::Hearts_Spawner>();
    }
  }

  std::size_t Hearts() const {
    std::size_t n = 0;
    for (const auto* s : spawners) {
      for (const auto& child : s->Object().Children()) {
        if (!child->BeingDestroyed() && child->GetComponent<mochi::Hearts_Spawneable>()) ++n;
      }
    }
    return n;
  }

  /// Releases hearts until `kHearts` are on their way, lane after lane, each placed a step
  /// further along its lane than the last one released, so that they cover the stage.
  void TopUp() {
    for (auto* s : spawners) s->isOn = false;
    for (std::size_t n = Hearts(); n < kHearts; ++n) {
      mochi::Hearts_Spawner& s = *spawners[released % 3];
      mochi::Hearts_Spawneable* heart = s.Spawn();
      const float along = static_cast<float>((released / 3) % 10) / 10.0f;
      glm::vec3 at = heart->Object().WorldPosition();
      at.z = s.appearPosition + (s.destroyPosition - s.appearPosition) * along;
      heart->Object().SetWorldPosition(at);
      ++released;
    }
  }

  mochi::test::SceneFixture room;
  mochi::Hearts_Game* game = nullptr;
  mochi::Hearts_UiControl* control = nullptr;
  mochi::Hearts_Spawner* spawners[3] = {};
  std::size_t released = 0;
};

void BM_HeartsPlayFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  HeartsPlay play(w, h);
  play.TopUp();
  const glm::vec2 plate = play.room.TouchPoint({kLaneX[1], 0.0f, kPlateZ});
  play.room.app.platform.touches.Down(0, plate);
  play.room.app.Step();
  for (auto _ : state) {
    state.PauseTiming();
    play.TopUp();
    if (!play.game->isPlaying) {  // the song ended: a new game
      state.SkipWithError("the game ended during the run");
      break;
    }
    state.ResumeTiming();
    play.room.app.Step();
  }
  play.room.app.platform.touches.Up(0, plate);
  play.room.app.Step();
  state.counters["hearts"] = static_cast<double>(play.Hearts());
}
// A fixed count of frames: fewer than the song's 64 s at 60 frames a second.
BENCHMARK(BM_HeartsPlayFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

void BM_HeartsTriggerPass(benchmark::State& state) {
  HeartsPlay play(540, 960);
  play.TopUp();
  const glm::vec2 plate = play.room.TouchPoint({kLaneX[1], 0.0f, kPlateZ});
  play.room.app.platform.touches.Down(0, plate);
  play.room.app.Step();  // the new hearts' shapes registered, the middle cone raised
  auto& physics = play.room.app.engine.Service<host::Physics3D>();
  for (auto _ : state) physics.Step();
  state.counters["hearts"] = static_cast<double>(play.Hearts());
}
BENCHMARK(BM_HeartsTriggerPass)->Unit(benchmark::kMicrosecond);

// One whole game at normal, frames of 12 to 21 ms as a busy phone gives: at every frame while
// the song plays, the game's time since the song started (what ends the game and fills the
// progress bar) against the song's play position. The offset at the first frame, how far it
// moves from there over the song (the drift), and the game's time when it ends against the
// song's length.
void BM_HeartsClockAgainstSong(benchmark::State& state) {
  double start = 0.0, drift = 0.0, worst = 0.0, endLate = 0.0;
  int frames = 0;
  for (auto _ : state) {
    HeartsPlay play(540, 960);
    mochi::Hearts_AudioManager& audio = *mochi::Hearts_AudioManager::Manager();
    host::AudioSource& song = *audio.musicAudioSource.Get();
    const double length = song.Clip() ? song.Clip()->Length() : 0.0;
    double gameTime = 0.0;
    bool first = true;
    frames = 0;
    for (int frame = 0; frame < 10000 && audio.isPlaying; ++frame) {
      const double dt = (12.0 + 9.0 * ((frame * 7919) % 13) / 12.0) / 1000.0;
      play.room.app.Step(dt);
      gameTime = play.room.app.engine.Clock().Time() - audio.initTimer;
      if (!audio.isPlaying || !song.IsPlaying()) continue;
      const double offset = gameTime - static_cast<double>(song.Time());
      if (first) start = offset, first = false;
      drift = std::max(drift, std::abs(offset - start));
      worst = std::max(worst, std::abs(offset));
      ++frames;
    }
    if (audio.isPlaying) state.SkipWithError("the game did not end");
    endLate = gameTime - length;
  }
  state.counters["frames"] = frames;
  state.counters["start_offset_ms"] = 1000.0 * start;
  state.counters["drift_ms"] = 1000.0 * drift;
  state.counters["worst_offset_ms"] = 1000.0 * worst;
  state.counters["game_end_after_song_ms"] = 1000.0 * endLate;
}
BENCHMARK(BM_HeartsClockAgainstSong)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
