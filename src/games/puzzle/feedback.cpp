/*
 * Polls the on_tempel flag of the pieces and celebrates once all are set. The flags hold the
 * result until reset::ResetPuzzle clears them.
 */
#include "games/puzzle/feedback.h"

#include "games/puzzle/PuzzleAudioManager.h"
#include "games/puzzle/drag.h"
#include "host/os/Log.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

void feedback::Update() {
  if (!selesai && !piezas.empty()) {
    bool all = true;
    for (const host::Ref<drag>& piece : piezas) {
      const drag* p = piece.Get();
      // A link to a missing piece counts as unplaced, so the puzzle can't complete without it.
      if (!p || !p->on_tempel) {
        all = false;
        break;
      }
    }
    if (all) {
      selesai = true;
      if (host::GameObject* face = senyum.Get()) face->SetActive(true);
      if (host::ParticleSystem* confetti = pConfeti.Get()) confetti->Play();
      terminado = true;
    }
  }
  // Apart from the check above, so clearing isShowed alone repeats the sound and confetti.
  if (terminado && !isShowed) {
    host::Log("Puzzle " + Object().Path() + " complete");
    SendPuzzleSound(PuzzleAudioManager::PuzzleEvents::PuzzleFinish);
    if (host::ParticleSystem* confetti = pConfeti.Get()) confetti->Play();
    isShowed = true;
  }
}

}  // namespace mochi
