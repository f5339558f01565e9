#pragma once
// A UI element that slides between its initial point and a far point on a half-cosine ease (slow
// start, fast middle, slow end) and announces its arrivals on the event bus.
//
// Naming, as scenes configure it: arriving at the far point sends `initEvent`, arriving back at
// the initial point sends `finalEvent` (every scene's curtain sends EXIT as its `finalEvent`).
// Positions are the element's anchored position in UI units; times are host seconds.

#include <glm/glm.hpp>

#include "core/Evento.h"
#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class MoveUIelement : public host::Component {
 public:
  // Scene data.
  /// The far point (the curtain sets it in code).
  glm::vec2 puntoFinal{0.0f};
  /// Deactivate the element when it arrives back at its initial point.
  bool disappearOnInit = false;
  /// Deactivate the element when it arrives at the far point.
  bool disappearOnFinal = false;
  /// Sent on arrival at the far point; NULL_EVENT sends nothing.
  Evento initEvent = Evento::NULL_EVENT;
  /// Sent on arrival back at the initial point; NULL_EVENT sends nothing.
  Evento finalEvent = Evento::NULL_EVENT;
  /// Seconds per move; read when the element is created.
  float tiempoDeTransicion = 0.5f;

  // State of the move.
  glm::vec2 punto1{0.0f};
  glm::vec2 punto2{0.0f};
  glm::vec2 modulo{0.0f};
  glm::vec2 currentPosition{0.0f};
  float piPartidoTiempo = 0.0f;
  float tiempoInicial = 0.0f;
  float tiempoPasado = 0.0f;
  bool isMoving = false;
  glm::vec2 puntoInicial{0.0f};
  bool puntoInicialIsSetted = false;
  /// At (or last arrived at) the initial point: the next move goes to the far point.
  bool isStartPosition = true;

  void Awake() override;
  void Update() override;

  /// Starts a move toward the other end; ignored while a move is under way.
  void Move();
  /// Records the present position as the initial point.
  void ChangeInitialPoint();
  /// Places the element at the far point at once: no event, no deactivation.
  void SetOnFinalPoint();
  /// Places the element at the initial point at once: no event.
  void SetOnInitialPoint();
  bool IsStartPosition() const { return isStartPosition; }
  /// Placed at the far point (within 0.00001 units), wherever its last move left it.
  bool AtFinalPoint() const;

  /// The sliding element on the object of `component`; null without one (or without component).
  static MoveUIelement* Of(const host::Component* component);

 private:
  void RecordInitialPoint();
  void Place(glm::vec2 position);
  void Arrive();

  host::RectTransform* rect_ = nullptr;
};

}  // namespace mochi
