#pragma once
// A falling enemy: touching the player costs a life, unless the player is recovering from the
// last hit (as the player last told every enemy on IS_RECOVERING).

#include "games/drop/Spawneable.h"

namespace mochi {

class Enemy : public Spawneable {
 public:
  MOCHI_HANDLERS_EXTEND(Spawneable, host::On("OnTriggerEnter2D", &Enemy::OnTriggerEnter2D),
                        host::On("IsRecovering", &Enemy::IsRecovering))

  bool isRecovering = false;

  void Start() override;
  void OnTriggerEnter2D(const std::string& otherTag);
  void IsRecovering(bool recovering) { isRecovering = recovering; }
};

}  // namespace mochi
