#pragma once
// 2D collision shapes in the world x-y plane of their object (offset, size and radius scaled and
// turned with it). While enabled and active they are Physics2D's shapes (trigger areas, touch).

#include <glm/glm.hpp>

#include "host/core/Component.h"

namespace host {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  glm::vec2 offset{0.0f};
  void OnEnable() override;
  void OnDisable() override;
  /// Whether a world point (its x and y) lies inside.
  virtual bool OverlapPoint(glm::vec2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};
  bool OverlapPoint(glm::vec2 world) const override;
  /// The four corners in the world plane.
  void Corners(glm::vec2 out[4]) const;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(glm::vec2 world) const override;
  glm::vec2 WorldCenter() const;
  float WorldRadius() const;
};

bool Overlaps(const Collider2D& a, const Collider2D& b);

}  // namespace host
