/*
 * Runs a small particle simulation and draws each particle as an upright sprite. Play starts a
 * timed emission with an optional burst, Update moves and retires particles before adding new
 * ones, and Draw derives size and colour from age. Stopping ends only the timed emission:
 * particles already in flight live on, and Emit still works.
 */
#include "host/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "host/core/Engine.h"

namespace host {

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  ++plays_;
  playTime_ = 0.0f;
  emitDebt_ = 0.0f;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Emit(int count) {
  const glm::mat4 m = Object().WorldMatrix();
  const glm::vec3 origin(m[3]);
  const glm::vec3 up =
      glm::length(glm::vec3(m[1])) > 0.0f ? glm::normalize(glm::vec3(m[1])) : glm::vec3(0, 1, 0);
  const glm::vec3 side =
      glm::length(glm::vec3(m[0])) > 0.0f ? glm::normalize(glm::vec3(m[0])) : glm::vec3(1, 0, 0);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  // At the maximum count the remaining particles are dropped, not queued.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float angle = glm::radians(spreadAngle) * unit(random_);
    const float speed = startSpeed * (1.0f + speedVariation * unit(random_));
    // The spread lies in the plane of the object's up and side axes, so particles form a flat fan.
    const glm::vec3 dir = up * std::cos(angle) + side * std::sin(angle);
    // The minimum lifetime keeps Draw's division of age by lifetime from dividing by zero.
    particles_.push_back({origin, dir * speed, 0.0f, std::max(startLifetime, 1e-3f)});
  }
}

void ParticleSystem::Update() {
  const float dt = GetEngine().Clock().DeltaTime();
  // Runs even when not playing, and before emission, so new particles begin at age zero.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  playTime_ += dt;
  if (rateOverTime > 0.0f) {
    // Fractions of a particle carry over between frames: at 10 a second and 0.04 second steps the
    // debt goes 0.4, 0.8, 1.2, then one is emitted and 0.2 stays.
    emitDebt_ += rateOverTime * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  if (!loop && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::Draw(const WorldView& view, DrawList& list) {
  if (!sprite || particles_.empty()) return;
  const float height = sprite->rect.w / sprite->pixelsPerUnit;
  if (height <= 0.0f) return;
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Divided by the sprite's own height so that `startSize` is the drawn height in world units.
    const float size = startSize * (1.0f + (endSizeFactor - 1.0f) * t) / height;
    const glm::vec4 color = startColor * glm::mix(glm::vec4(1.0f), endColor, t);
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(size));
    DrawWorldSprite(view, list, *sprite, m, color, false, false);
  }
}

}  // namespace host
