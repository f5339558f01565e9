#pragma once
// A UI element that slides between its initial point and a far point on a half-cosine ease, and
// announces its arrivals on the event bus: arriving at the far point sends `initEvent`, arriving
// back home sends `finalEvent` (NULL_EVENT sends nothing). Positions are anchored positions in UI
// units; times are host seconds.

#include <glm/glm.hpp>

#include "core/Evento.h"
#include "host/core/Component.h"

namespace mochi {

class MoveUIelement : public host::Component {
 public:
  glm::vec2 puntoFinal{0.0f};
  bool disappearOnInit = false;
  bool disappearOnFinal = false;
  Evento initEvent = Evento::NULL_EVENT;
  Evento finalEvent = Evento::NULL_EVENT;
  float tiempoDeTransicion = 0.5f;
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
  bool isStartPosition = true;

  void Awake() override;
  void Update() override;

  /// Starts a move toward the other end; ignored while a move is under way.
  void Move();
  void ChangeInitialPoint();
  void SetOnFinalPoint();
  void SetOnInitialPoint();
  bool IsStartPosition() const { return isStartPosition; }

 private:
  void RecordInitialPoint();
  void Place(glm::vec2 point);
  glm::vec2 Position() const;
};

}  // namespace mochi
