#pragma once
// The note particles on Mochi: each of Mochi's note animations calls its Activar handler at the
// frame where the note should fly, and that emitter lets one particle go. No code calls them.

#include "host/core/Component.h"
#include "host/core/Handlers.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Activa_Notas : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("ActivarDO", &Activa_Notas::ActivarDO),
                 host::On("ActivarRE", &Activa_Notas::ActivarRE),
                 host::On("ActivarMI", &Activa_Notas::ActivarMI),
                 host::On("ActivarFA", &Activa_Notas::ActivarFA),
                 host::On("ActivarSOL", &Activa_Notas::ActivarSOL),
                 host::On("ActivarLA", &Activa_Notas::ActivarLA),
                 host::On("ActivarSI", &Activa_Notas::ActivarSI),
                 host::On("ActivarDO_02", &Activa_Notas::ActivarDO_02))

  // Scene data: one emitter per key, in the note table's order.
  host::Ref<host::ParticleSystem> Particle_DO;
  host::Ref<host::ParticleSystem> Particle_RE;
  host::Ref<host::ParticleSystem> Particle_MI;
  host::Ref<host::ParticleSystem> Particle_FA;
  host::Ref<host::ParticleSystem> Particle_SOL;
  host::Ref<host::ParticleSystem> Particle_LA;
  host::Ref<host::ParticleSystem> Particle_SI;
  host::Ref<host::ParticleSystem> Particle_DO_02;

  void ActivarDO() { EmitOne(Particle_DO); }
  void ActivarRE() { EmitOne(Particle_RE); }
  void ActivarMI() { EmitOne(Particle_MI); }
  void ActivarFA() { EmitOne(Particle_FA); }
  void ActivarSOL() { EmitOne(Particle_SOL); }
  void ActivarLA() { EmitOne(Particle_LA); }
  void ActivarSI() { EmitOne(Particle_SI); }
  void ActivarDO_02() { EmitOne(Particle_DO_02); }

 private:
  /// One particle; a missing emitter is logged and nothing flies.
  void EmitOne(const host::Ref<host::ParticleSystem>& emitter);
};

}  // namespace mochi
