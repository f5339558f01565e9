/*
 * Releases a single particle from the chosen emitter, which need not be playing, though its
 * particle limit still applies.
 */
#include "music/Activa_Notas.h"

#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

void Activa_Notas::EmitOne(const host::Ref<host::ParticleSystem>& emitter) {
  if (host::ParticleSystem* particles = emitter.Get()) {
    particles->Emit(1);
  } else {
    host::LogError("Activa_Notas on '" + Object().Name() + "' lacks a note emitter");
  }
}

}  // namespace mochi
