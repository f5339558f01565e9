#include "core/ui/MoveUIelement.h"

#include <cmath>

#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/ui/RectTransform.h"

namespace mochi {

namespace {
bool Same(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}
}  // namespace

void MoveUIelement::Awake() {
  piPartidoTiempo = 3.1415927f / tiempoDeTransicion;
  RecordInitialPoint();
}

void MoveUIelement::RecordInitialPoint() {
  if (puntoInicialIsSetted) return;
  puntoInicial = Position();
  puntoInicialIsSetted = true;
}

glm::vec2 MoveUIelement::Position() const {
  auto* rect = GetComponent<host::RectTransform>();
  return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}

void MoveUIelement::Place(glm::vec2 point) {
  if (auto* rect = GetComponent<host::RectTransform>()) rect->anchoredPosition = point;
  currentPosition = point;
}

void MoveUIelement::Move() {
  if (isMoving) return;
  RecordInitialPoint();
  punto1 = isStartPosition ? puntoInicial : puntoFinal;
  punto2 = isStartPosition ? puntoFinal : puntoInicial;
  modulo = punto2 - punto1;
  tiempoInicial = GetEngine().Clock().Time();
  tiempoPasado = 0.0f;
  isMoving = true;
}

void MoveUIelement::Update() {
  if (!isMoving) return;
  tiempoPasado = GetEngine().Clock().Time() - tiempoInicial;
  if (tiempoPasado < tiempoDeTransicion) {
    Place(punto1 + modulo * (1.0f - std::cos(tiempoPasado * piPartidoTiempo)) / 2.0f);
    return;
  }
  Place(punto2);
  isMoving = false;
  if (Same(punto2, puntoFinal)) {
    if (initEvent != Evento::NULL_EVENT) EventManager::Manager().Send(initEvent);
    if (disappearOnFinal) Object().SetActive(false);
    isStartPosition = false;
  }
  if (Same(punto2, puntoInicial)) {
    if (finalEvent != Evento::NULL_EVENT) EventManager::Manager().Send(finalEvent);
    if (disappearOnInit) Object().SetActive(false);
    isStartPosition = true;
  }
}

void MoveUIelement::ChangeInitialPoint() {
  puntoInicial = Position();
  puntoInicialIsSetted = true;
}

void MoveUIelement::SetOnFinalPoint() {
  Place(puntoFinal);
  isStartPosition = false;
}

void MoveUIelement::SetOnInitialPoint() {
  RecordInitialPoint();
  Place(puntoInicial);
  isStartPosition = true;
}

}  // namespace mochi
