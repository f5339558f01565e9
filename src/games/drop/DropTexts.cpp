/*
 * Label writing and the way out of the scene, shared by the panels and tolerant of Refs that no
 * longer resolve.
 */
#include "games/drop/DropTexts.h"

#include "core/EventManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"

namespace mochi {

void SetDropText(const host::Ref<host::Text>& label, const std::string& text,
                 const char* fallback) {
  host::Text* t = label.Get();
  if (!t) return;
  if (!text.empty()) {
    t->text = text;
  } else if (fallback) {
    t->text = fallback;
  }
}

void LeaveDropGame(const host::Ref<host::GameObject>& cortinilla) {
  // TRANSITION_OUT is sent even when the curtain is gone.
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
  EventManager::Manager().Send(Evento::TRANSITION_OUT);
}

}  // namespace mochi
