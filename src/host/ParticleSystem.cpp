/*
 * Keeps a burst as an end time on the engine's clock, beside running totals of bursts and
 * particles.
 */
#include "host/ParticleSystem.h"

#include "host/Engine.h"

namespace host {

void ParticleSystem::Play() {
  // Playing again during a burst restarts its duration; the remaining time isn't added.
  playingUntil_ = GetEngine().GetClock().Time() + duration;
  ++plays_;
  emitted_ += burstCount;
}

void ParticleSystem::Stop() {
  playingUntil_ = -1.0f;
}

void ParticleSystem::Emit(int count) {
  if (count > 0) emitted_ += count;
}

bool ParticleSystem::IsPlaying() const {
  return playingUntil_ >= 0.0f && GetEngine().GetClock().Time() < playingUntil_;
}

}  // namespace host
