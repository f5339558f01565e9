/*
 * Gives each background object its own look at the start: a random picture, size and speed, drawn
 * in that order from the scene's source.
 */
#include "games/drop/BackgroundObject.h"

#include "games/common/GameRandom.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

void BackgroundObject::Start() {
  GameRandom& random = Random();
  if (!sprites.empty()) {
    const int index = random.Integer(0, static_cast<int>(sprites.size()) - 1);
    if (host::SpriteRenderer* picture = spriterenderer.Get()) {
      picture->sprite = sprites[static_cast<std::size_t>(index)];
    }
  }
  ListenCommon();
  // One factor serves both axes, so the picture keeps its proportions.
  const float m = random.Range(minScale, maxScale);
  GetTransform().localScale.x *= m;
  GetTransform().localScale.y *= m;
  // Leaves between half and all of the set velocity.
  velocity *= random.Range(0.5f, 1.0f);
}

}  // namespace mochi
