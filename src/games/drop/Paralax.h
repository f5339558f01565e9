#pragma once
// The three background layers of the drop game, shifted against the player every frame: each
// layer's x is where it started less the player's x times its multiplier (the nearest layer
// moves most), so the field seems to turn as Mochi runs.

#include "host/core/Component.h"

namespace mochi {

class Paralax : public host::Component {
 public:
  host::Ref<host::GameObject> firstView;
  host::Ref<host::GameObject> secondView;
  host::Ref<host::GameObject> thirtView;
  host::Ref<host::GameObject> player;
  float firstViewVelocity = 0.3f;
  float secondViewVelocity = 0.1f;
  float thirtViewVelocity = 0.05f;
  float firstViewInitialPosition = 0.0f;
  float secondViewInitialPosition = 0.0f;
  float thirtViewInitialPosition = 0.0f;

  void Start() override;
  void Update() override;
};

}  // namespace mochi
