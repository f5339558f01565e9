/*
 * Slides a UI element back and forth between two points with an eased motion. Move picks the
 * direction from isStartPosition, Update places the element by elapsed time, and Arrive settles it
 * on the target, sends the event and flips isStartPosition for the next Move. The starting point
 * is recorded once from the layout, before anything here moves the element.
 */
#include "core/ui/MoveUIelement.h"

#include <cmath>

#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"

namespace mochi {

namespace {

/// The host's approximate equality of points: squared distance below 1e-10.
bool Near(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void MoveUIelement::Awake() {
  rect_ = GetComponent<host::RectTransform>();
  if (!rect_) host::LogError("MoveUIelement on '" + Object().Name() + "' has no layout box");
  constexpr float kPi = 3.1415927f;
  // Worked out once here, so a tiempoDeTransicion set after Awake would no longer match the easing
  // curve.
  piPartidoTiempo = kPi / tiempoDeTransicion;
  RecordInitialPoint();
}

void MoveUIelement::RecordInitialPoint() {
  // Without this guard, a Move from the far end would record that end as the initial point.
  if (puntoInicialIsSetted) return;
  if (!rect_) rect_ = GetComponent<host::RectTransform>();
  if (rect_) puntoInicial = rect_->anchoredPosition;
  puntoInicialIsSetted = true;
}

void MoveUIelement::ChangeInitialPoint() {
  puntoInicialIsSetted = false;
  RecordInitialPoint();
}

void MoveUIelement::Place(glm::vec2 position) {
  if (rect_) rect_->anchoredPosition = position;
  currentPosition = position;
}

void MoveUIelement::Move() {
  // A request during a move is dropped, not queued.
  if (isMoving) return;
  RecordInitialPoint();
  if (isStartPosition) {
    punto1 = puntoInicial;
    punto2 = puntoFinal;
  } else {
    punto1 = puntoFinal;
    punto2 = puntoInicial;
  }
  modulo = punto2 - punto1;
  tiempoInicial = GetEngine().Clock().Time();
  tiempoPasado = 0.0f;
  isMoving = true;
}

void MoveUIelement::Update() {
  if (!isMoving) return;
  tiempoPasado = GetEngine().Clock().Time() - tiempoInicial;
  if (tiempoPasado < tiempoDeTransicion) {
    // Half a cosine wave, slow at both ends: in a 2 second move, 0.5 seconds gives about 0.15 of
    // the way and 1 second gives 0.5.
    const float eased = (1.0f - std::cos(tiempoPasado * piPartidoTiempo)) / 2.0f;
    Place(punto1 + modulo * eased);
    return;
  }
  Arrive();
}

void MoveUIelement::Arrive() {
  // Placing the exact target removes whatever distance the last frame left.
  Place(punto2);
  isMoving = false;
  EventManager& bus = EventManager::Manager();
  // Both steps run, in this order, when the two points coincide.
  if (Near(punto2, puntoFinal)) {
    // initEvent belongs to the arrival at puntoFinal and finalEvent to the return to puntoInicial.
    // Each is sent before the object may be switched off.
    if (initEvent != Evento::NULL_EVENT) bus.Send(initEvent);
    if (disappearOnFinal) Object().SetActive(false);
    isStartPosition = false;
  }
  if (Near(punto2, puntoInicial)) {
    if (finalEvent != Evento::NULL_EVENT) bus.Send(finalEvent);
    if (disappearOnInit) Object().SetActive(false);
    isStartPosition = true;
  }
}

// Unlike an arrival, an instant placement sends no event and leaves the object active.
void MoveUIelement::SetOnFinalPoint() {
  RecordInitialPoint();
  isMoving = false;  // an instant placement ends a move under way
  Place(puntoFinal);
  isStartPosition = false;
}

void MoveUIelement::SetOnInitialPoint() {
  RecordInitialPoint();
  isMoving = false;
  Place(puntoInicial);
  isStartPosition = true;
}

bool MoveUIelement::AtFinalPoint() const {
  // The box is looked up when Awake has not stored it yet; with no box at all the answer is false.
  const host::RectTransform* rect = rect_ ? rect_ : GetComponent<host::RectTransform>();
  return rect && glm::length(rect->anchoredPosition - puntoFinal) < 0.00001f;
}

MoveUIelement* MoveUIelement::Of(const host::Component* component) {
  return component ? component->GetComponent<MoveUIelement>() : nullptr;
}

}  // namespace mochi
