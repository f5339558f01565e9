/*
 * Each handler plays one linked effect through a shared helper, which ignores a link that resolves
 * to nothing, so clips can fire events for absent effects.
 */
#include "character/Activa_Particulas.h"

#include "host/world/ParticleSystem.h"

namespace mochi {

namespace {
void PlayIfPresent(const host::Ref<host::ParticleSystem>& effect) {
  if (host::ParticleSystem* p = effect.Get()) p->Play();
}
}  // namespace

void Activa_Particulas::ActivarDormir() {
  PlayIfPresent(Particle_ZZZ);
}
void Activa_Particulas::ActivarSalto() {
  PlayIfPresent(Particle_Polvo);
}
void Activa_Particulas::ActivarVirutilla() {
  PlayIfPresent(P_virutilla);
}
void Activa_Particulas::ActivarMareo() {
  PlayIfPresent(Particle_Mareo01);
}

}  // namespace mochi
