#pragma once
// A simple particle emitter in the world: particles leave the object's position in a cone around
// its up axis, fly with gravity, and fade out and shrink (or grow) over their life. It emits
// `rateOverTime` particles a second while playing, and Emit(n) adds n at once whether playing or
// not (what note effects use). Simulated in the object's Update in scaled time, drawn like a
// world picture.

#include <cstdint>
#include <random>
#include <vector>

#include "host/world/SpriteRenderer.h"

namespace host {

/// How an emitter emits, with its defaults: plain values, so scene data can keep them in tables.
struct ParticleSettings {
  glm::vec4 startColor{1.0f};
  /// Colour multiplied in at the end of a particle's life (alpha 0: fades out).
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// World units: the sprite is drawn this tall (its width follows its aspect).
  float startSize = 0.5f;
  float endSizeFactor = 1.0f;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  /// Speed varies by up to this fraction either way.
  float speedVariation = 0.25f;
  /// Degrees either side of the up axis.
  float spreadAngle = 25.0f;
  glm::vec3 gravity{0.0f, -2.0f, 0.0f};
  float rateOverTime = 0.0f;
  /// Playing stops by itself after this many seconds unless looping.
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  /// Particles emitted at once by Play().
  int burstCount = 0;
  int maxParticles = 200;
};

class ParticleSystem : public WorldRenderer, public ParticleSettings {
 public:
  SpriteRef sprite;

  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// How many times Play() started the effect since it was made.
  int Plays() const { return plays_; }
  void Seed(std::uint32_t seed) { random_.seed(seed); }

  void Start() override;
  void Update() override;
  void Draw(const WorldView& view, DrawList& list) override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  int plays_ = 0;
  std::mt19937 random_{12345u};
};

}  // namespace host
