/*
 * Fires the trigger in `animacion` on the animator found at start, and does nothing when the
 * trigger is empty or the animator is gone.
 */
#include "character/Activa_Animacion.h"

#include "host/animation/Animator.h"
#include "host/core/Engine.h"

namespace mochi {

void Activa_Animacion::Start() {
  if (host::Animator* a = GetComponent<host::Animator>())
    mochiAnimator = a->RefAs<host::Animator>();
}

void Activa_Animacion::Update() {
  if (GetEngine().Input().LetterPressed('w')) MochiSalta();
}

void Activa_Animacion::MochiSalta() {
  if (host::Animator* a = mochiAnimator.Get(); a && !animacion.empty()) a->SetTrigger(animacion);
}

}  // namespace mochi
