#pragma once
// The completion watcher of one puzzle, on the puzzle's root: once every piece sits in its slot
// the smiling face shows and the confetti plays; while the puzzle is shown the finishing sound
// and the confetti come once per completion (coming back to a finished puzzle with the arrows
// gives them again, see ButtonControllerPuzzle). A puzzle without pieces never completes.

#include <vector>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class drag;

class feedback : public host::Component {
 public:
  /// Scene links: the puzzle's pieces in order, the smiling face, the confetti.
  std::vector<host::Ref<drag>> piezas;
  host::Ref<host::GameObject> senyum;
  host::Ref<host::ParticleSystem> pConfeti;
  /// Every piece is placed; the check is not repeated while it holds.
  bool selesai = false;
  /// The completion has been reached.
  bool terminado = false;
  /// The finishing sound has been given.
  bool isShowed = false;

  void Update() override;
};

}  // namespace mochi
