#include "games/hearts/HeartsTexts.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"

namespace mochi {

void SetHeartsText(const host::Ref<host::Text>& label, const std::string& text,
                   const char* fallback) {
  host::Text* t = label.Get();
  if (!t) return;
  if (!text.empty()) {
    t->text = text;
  } else if (fallback) {
    t->text = fallback;
  }
}

void ShowBestScores(const host::Ref<host::Text>& easy, const host::Ref<host::Text>& normal,
                    const host::Ref<host::Text>& hard) {
  DataManager& data = DataManager::Manager();
  const host::Ref<host::Text>* labels[] = {&easy, &normal, &hard};
  const DataField keys[] = {DataField::HEARTS_EASY_BEST_SCORE, DataField::HEARTS_NORMAL_BEST_SCORE,
                            DataField::HEARTS_HARD_BEST_SCORE};
  for (int i = 0; i < 3; ++i) {
    if (host::Text* t = labels[i]->Get()) t->text = std::to_string(data.GetInt(keys[i]));
  }
}

void LeaveHeartsGame(const host::Ref<host::GameObject>& transition) {
  if (host::GameObject* curtain = transition.Get()) curtain->SetActive(true);
  EventManager::Manager().Send(Evento::TRANSITION_OUT);
}

}  // namespace mochi
