/*
 * Eases a label between two slots over several frames. Move stores the target and its difference
 * from the resting slot, Update turns the elapsed time into a factor from 0 to 1, and Apply writes
 * the blended values out. The target becomes the resting slot only when a move ends.
 */
#include "startup/ElementUiAgeRotation.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void ElementUiAgeRotation::Awake() {
  if (!texto) {
    if (auto* own = GetComponent<host::Text>()) texto = own->RefAs<host::Text>();
  }
  // Worked out once, so a duration changed later no longer matches the curve. With 0.2 s, a time
  // of 0.1 s gives cos(π/2) = 0 and a factor of 0.5.
  piPartidoTiempo = 3.1415927f / tiempoDeTransicion;
}

void ElementUiAgeRotation::Move(const ElementData& data) {
  if (isMoving) return;
  finalElement = data;
  moduleElement.position = finalElement.position - initElement.position;
  moduleElement.positionVector = finalElement.positionVector - initElement.positionVector;
  moduleElement.alpha = finalElement.alpha - initElement.alpha;
  moduleElement.scale = finalElement.scale - initElement.scale;
  tiempoInicial = GetEngine().Clock().Time();
  tiempoPasado = 0.0f;
  isMoving = true;
}

void ElementUiAgeRotation::Update() {
  if (!isMoving) return;
  tiempoPasado = GetEngine().Clock().Time() - tiempoInicial;
  if (tiempoPasado < tiempoDeTransicion) {
    Apply((1.0f - std::cos(tiempoPasado * piPartidoTiempo)) / 2.0f);
    return;
  }
  Apply(1.0f);
  isMoving = false;
  // State is settled before the event, so a listener may call Move at once and start from the new
  // slot.
  initElement = finalElement;
  FinishMoveEvent.Invoke();
}

void ElementUiAgeRotation::Apply(float k) {
  // k == 1 lands on the target's own values rather than on initial + difference.
  const bool end = k >= 1.0f;
  if (host::Text* label = texto.Get()) {
    label->color.a = end ? finalElement.alpha : initElement.alpha + k * moduleElement.alpha;
  }
  if (auto* rect = GetComponent<host::RectTransform>()) {
    rect->anchoredPosition = end ? finalElement.positionVector
                                 : initElement.positionVector + k * moduleElement.positionVector;
  }
  GetTransform().localScale =
      end ? finalElement.scale : initElement.scale + k * moduleElement.scale;
}

}  // namespace mochi
