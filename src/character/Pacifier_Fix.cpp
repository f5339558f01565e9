/*
 * Switches the referenced pacifier object on or off, and does nothing when the reference is empty.
 */
#include "character/Pacifier_Fix.h"

#include "host/core/GameObject.h"

namespace mochi {

void Pacifier_Fix::EnableChupete() {
  if (host::GameObject* p = pacifier.Get()) p->SetActive(true);
}

void Pacifier_Fix::DisableChupete() {
  if (host::GameObject* p = pacifier.Get()) p->SetActive(false);
}

}  // namespace mochi
