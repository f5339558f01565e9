// The music room: whole frames of the scene, a touched key's way to the speakers, and where song
// notes begin in the mix against their due times (placed on their own time, or on the frame grid).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "music/MusicPointerListener.h"
#include "music/MusicScene.h"
#include "music/MusicUiController.h"
#include "support/SceneFixture.h"

namespace {

struct Room : mochi::test::SceneFixture {
  mochi::MusicUiController* controller = nullptr;
  host::AudioSystem& audio;

  Room(int w, int h) : SceneFixture(w, h), audio(app.engine.Service<host::AudioSystem>()) {
    mochi::RegisterMusicScene(app.engine.Scenes());
    Load("Mochi_Music", 3);
    controller = app.engine.FindComponent<mochi::MusicUiController>();
    app.RunSeconds(0.6);  // the curtain open
  }
  host::AudioSource& Player(const char* name) {
    return *app.engine.FindByName(name)->GetComponent<host::AudioSource>();
  }
};

// One frame of the room with a song playing and Mochi playing along.
void BM_MusicRoomFrame(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  room.controller->PlayPianoSong(3);
  for (auto _ : state) {
    room.app.Step();
    if (!room.controller->isPlayingSong) room.controller->PlayPianoSong(3);
  }
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MusicRoomFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A finger goes down on a key: the wall time of that frame (reading the touch, the bus, the
// player, Mochi, the render of the frame's sound) and how many output samples the mix renders
// after the touch was read before the note's first sample (0: the note opens the very block the
// touch's frame renders; a device then plays that block next, one audio block later).
void BM_TouchToSound(benchmark::State& state) {
  Room room(1080, 1920);
  auto* key = room.controller->keyObjects[2].Get();
  auto* rect = key->GetComponent<host::RectTransform>();
  glm::vec2 corners[4];
  rect->CanvasCorners(corners);
  const glm::vec2 at = rect->GetCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
  double lateSamples = 0.0;
  double worstLate = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    room.app.platform.touches.Down(0, at);
    const double before = static_cast<double>(room.audio.RenderedFrames());
    state.ResumeTiming();
    room.app.Step();
    state.PauseTiming();
    host::AudioSource& player =
        room.Player(room.controller->nextKeyPlayerIsFirst ? "KeyPlayer2" : "KeyPlayer1");
    const double onset = static_cast<double>(room.audio.RenderedFrames()) -
                         static_cast<double>(player.Time()) * 44100.0;
    lateSamples += onset - before;
    worstLate = std::max(worstLate, onset - before);
    room.app.platform.touches.Up(0, at);
    room.app.Step();
    room.app.RunFrames(10);
    state.ResumeTiming();
  }
  state.counters["samples_after_touch"] = lateSamples / static_cast<double>(state.iterations());
  state.counters["worst_samples_after_touch"] = worstLate;
  state.counters["block_ms"] = 1000.0 * host::AudioRenderer::kBlockFrames / 44100.0;
}
BENCHMARK(BM_TouchToSound)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Song 3 played whole (56 notes) at 60 frames a second with frames of uneven length (12 to 21
// ms, as a busy phone gives): the error of each note's first sample in the mix against its due
// time. On their own time (range 1) the due time is the song's start plus the lead plus its
// tick; on the frame grid (range 0) the start plus its tick.
void BM_SongOnsets(benchmark::State& state) {
  const bool ownTime = state.range(0) != 0;
  double worst = 0.0, sum = 0.0;
  int notes = 0;
  for (auto _ : state) {
    Room room(540, 960);
    room.controller->notesOnTheirOwnTime = ownTime;
    room.controller->PlayPianoSong(3);
    const double start = room.Now() + (ownTime ? room.controller->songLeadSeconds : 0.0);
    const auto& song = room.controller->song3;
    std::size_t played = 0, measured = 0;
    for (int frame = 0; frame < 3000 && measured < song.size(); ++frame) {
      room.app.Step((12.0 + 9.0 * ((frame * 7919) % 13) / 12.0) / 1000.0);
      played = std::max(played, static_cast<std::size_t>(room.controller->keyIndex));
      // A note's first sample: the output rendered so far less its player's position, once it
      // has begun (notes are 0.2 s apart or more, so its player still holds it).
      for (; measured < played; ++measured) {
        host::AudioSource& player = room.Player(measured % 2 == 0 ? "SongPlayer1" : "SongPlayer2");
        if (player.Time() == 0.0f) break;
        const double onset = (static_cast<double>(room.audio.RenderedFrames()) -
                              static_cast<double>(player.Time()) * 44100.0) /
                             44100.0;
        const double error = std::abs(onset - (start + 0.0013 * song[measured].Time));
        worst = std::max(worst, error);
        sum += error;
        ++notes;
      }
    }
  }
  state.counters["notes"] = notes / static_cast<double>(state.iterations());
  state.counters["mean_error_ms"] = notes ? 1000.0 * sum / notes : 0.0;
  state.counters["worst_error_ms"] = 1000.0 * worst;
}
BENCHMARK(BM_SongOnsets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
