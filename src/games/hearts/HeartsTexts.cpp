/*
 * Writes the stored best scores as text, pairing each label with its data key by position, so the
 * two arrays must keep the same order.
 */
#include "games/hearts/HeartsTexts.h"

#include <string>

#include "core/DataManager.h"
#include "host/ui/Text.h"

namespace mochi {

void ShowBestScores(const host::Ref<host::Text>& easy, const host::Ref<host::Text>& normal,
                    const host::Ref<host::Text>& hard) {
  DataManager& data = DataManager::Manager();
  const host::Ref<host::Text>* labels[] = {&easy, &normal, &hard};
  const DataField keys[] = {DataField::HEARTS_EASY_BEST_SCORE, DataField::HEARTS_NORMAL_BEST_SCORE,
                            DataField::HEARTS_HARD_BEST_SCORE};
  for (int i = 0; i < 3; ++i) {
    // An empty label is skipped and the others are still written.
    if (host::Text* t = labels[i]->Get()) t->text = std::to_string(data.GetInt(keys[i]));
  }
}

}  // namespace mochi
