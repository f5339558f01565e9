#include "core/DataField.h"

namespace mochi {

std::string_view DataFieldKey(DataField field) {
  switch (field) {
    case DataField::BEST_SCORE:
      return "BEST_SCORE";
    case DataField::HEARTS_EASY_BEST_SCORE:
      return "HEARTS_EASY_BEST_SCORE";
    case DataField::HEARTS_NORMAL_BEST_SCORE:
      return "HEARTS_NORMAL_BEST_SCORE";
    case DataField::HEARTS_HARD_BEST_SCORE:
      return "HEARTS_HARD_BEST_SCORE";
    case DataField::NEW_BEST_SCORE_COUNT:
      return "NEW_BEST_SCORE_COUNT";
    case DataField::TIMES_APP_OPENED:
      return "TIMES_APP_OPENED";
    case DataField::JSON_SONGS:
      return "JSON_SONGS";
    case DataField::LAST_VERSION_SHOWED:
      return "LAST_VERSION_SHOWED";
    case DataField::NOT_FIRST_TIME:
      return "NOT_FIRST_TIME";
  }
  return {};
}

}  // namespace mochi
