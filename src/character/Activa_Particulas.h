#pragma once
// Particle bursts that the character's animation clips ask for by name.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Activa_Particulas : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("ActivarDormir", &Activa_Particulas::ActivarDormir),
                 host::On("ActivarSalto", &Activa_Particulas::ActivarSalto),
                 host::On("ActivarVirutilla", &Activa_Particulas::ActivarVirutilla),
                 host::On("ActivarMareo", &Activa_Particulas::ActivarMareo))

  host::Ref<host::ParticleSystem> Particle_ZZZ;      // sleep
  host::Ref<host::ParticleSystem> Particle_Polvo;    // dust of a jump
  host::Ref<host::ParticleSystem> P_virutilla;       // crumbs
  host::Ref<host::ParticleSystem> Particle_Mareo01;  // dizziness

  void ActivarDormir();
  void ActivarSalto();
  void ActivarVirutilla();
  void ActivarMareo();
};

}  // namespace mochi
