#pragma once
// A falling treat: it shows one of its pictures at random, worth 10 points more for each picture
// further down the list (10, 20, 30...), and sends its points the moment it touches the player.

#include <vector>

#include "games/drop/Spawneable.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class Candy : public Spawneable {
 public:
  MOCHI_HANDLERS_EXTEND(Spawneable, host::On("OnTriggerEnter2D", &Candy::OnTriggerEnter2D))

  host::Ref<host::SpriteRenderer> candySprite;
  std::vector<host::SpriteRef> candiesSprites;
  int candyPoints = 10;

  void Start() override;
  void OnTriggerEnter2D(const std::string& otherTag);
};

}  // namespace mochi
