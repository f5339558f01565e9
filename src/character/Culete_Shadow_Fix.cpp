/*
 * Passes each event on as a trigger of the same name to the linked animator, if there is one.
 */
#include "character/Culete_Shadow_Fix.h"

#include "host/animation/Animator.h"

namespace mochi {

void Culete_Shadow_Fix::EnableShadowCulete() {
  if (host::Animator* a = shadowAnimator.Get()) a->SetTrigger("EnableShadowCulete");
}

void Culete_Shadow_Fix::DisableShadowCulete() {
  if (host::Animator* a = shadowAnimator.Get()) a->SetTrigger("DisableShadowCulete");
}

}  // namespace mochi
