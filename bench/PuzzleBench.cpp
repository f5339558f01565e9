// A frame of the puzzle room while a finger drags a piece of the hard puzzle (16 pieces, their
// slots, the ghost picture and the tray drawn), at two screen sizes.

#include <benchmark/benchmark.h>

#include "games/puzzle/PuzzleGame.h"
#include "games/puzzle/PuzzleScene.h"
#include "host/world/Camera.h"
#include "support/SceneFixture.h"

namespace {

void BM_PuzzleDragFrameHard(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  mochi::test::SceneFixture room(w, h);
  room.app.platform.os.screen.fullDisplayHeight = h;
  mochi::RegisterPuzzleScene(room.app.engine.Scenes());
  room.Load(mochi::kPuzzleScene, 3);
  room.app.engine.FindComponent<mochi::PuzzleGame>()->ActivateHard();
  room.app.RunFrames(60);  // the curtain away, the hard puzzle cut
  host::GameObject* piece = room.app.engine.Find("Contenedor/Hard/Puzzle1/Piece1");
  const glm::vec2 from = room.TouchPoint(piece->WorldPosition());
  room.app.platform.touches.Down(0, from);
  room.app.Step();
  int i = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(i++ % 120) / 120.0f;
    room.app.platform.touches.Move(0, from + glm::vec2(0.3f * w * t, 0.4f * h * t));
    room.app.Step();
  }
  room.app.platform.touches.Up(0, from);
  room.app.Step();
}
BENCHMARK(BM_PuzzleDragFrameHard)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace
