#pragma once
// One year label of the age gate's wheel, and its move from one slot to the next: position,
// opacity and scale follow the same half-cosine over `tiempoDeTransicion`, and the label lands
// exactly on the target slot's values.

#include <cstdint>

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "startup/ElementData.h"

namespace mochi {

class ElementUiAgeRotation : public host::Component {
 public:
  /// Raised once when a move ends (the label is on its new slot).
  host::Listeners<> FinishMoveEvent;
  float tiempoDeTransicion = 0.2f;  // seconds per step
  ElementData initElement;          // the slot it rests at
  ElementData finalElement;         // the slot it is moving to
  ElementData moduleElement;        // final − initial (position, alpha, scale)
  float piPartidoTiempo = 0.0f;
  float tiempoInicial = 0.0f;
  float tiempoPasado = 0.0f;
  bool isMoving = false;
  /// Its text label; the label on its own object when not set.
  host::Ref<host::Text> texto;

  void Awake() override;
  void Update() override;

  /// Starts the move to `data`; ignored while a move is under way.
  void Move(const ElementData& data);
  void SetInitValues(const ElementData& init) { initElement = init; }
  /// The slot it rests at.
  std::int32_t GetPosition() const { return initElement.position; }

 private:
  /// Places the label at initial + k × difference.
  void Apply(float k);
};

}  // namespace mochi
