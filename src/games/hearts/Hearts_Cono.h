#pragma once
// The catching part of a cone. When a 3D trigger shape enters the cone's volume, its object's
// name decides: "PerfectCollider" is a perfect catch (100 points), "NormalCollider" or
// "NormalColliderBack" a normal one (50); the heart that owns the shape (on the shape's object
// or its parents) plays its catch, the catch sound plays, ADD_POINTS goes out and the catch's
// particles burst. Any other shape does nothing. Colours are not compared: the stage keeps the
// lanes apart. The cone reacts only while the controller holds it switched on.

#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_Cono : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnTriggerEnter", &Hearts_Cono::OnTriggerEnter))

  host::Ref<host::ParticleSystem> particlePerfect;
  host::Ref<host::ParticleSystem> particleNormal;
  int normalPoints = 50;
  int perfectPoints = 100;

  /// The 3D trigger pass: another shape entered the cone's volume.
  void OnTriggerEnter();
  /// The catch rule for a shape of that name on `shape`.
  void Catch(const std::string& shapeName, host::GameObject& shape);
};

}  // namespace mochi
