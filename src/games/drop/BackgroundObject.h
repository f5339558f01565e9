#pragma once
// A decoration drifting across the play field (a leaf, a balloon): a random picture of its list,
// a random size, and a speed between half and all of what its spawner gave. No collisions; it
// does not slow down when a life is lost.

#include <vector>

#include "games/drop/Spawneable.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class BackgroundObject : public Spawneable {
 public:
  host::Ref<host::SpriteRenderer> spriterenderer;
  std::vector<host::SpriteRef> sprites;
  float minScale = 1.0f;
  float maxScale = 1.0f;

  /// Runs after the spawner's MoveTo, so the speed it scales is the one the spawner gave.
  void Start() override;
};

}  // namespace mochi
