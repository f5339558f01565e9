#pragma once
// The persisted preference keys. Each field is stored under its member name written exactly
// ("BEST_SCORE"); the numbers are kept because the hearts game uses its difficulty (1, 2, 3)
// directly as the field of that difficulty's best score. Value 4 is reserved and has no member.

#include <cstdint>
#include <string_view>

namespace mochi {

enum class DataField : std::int32_t {
  BEST_SCORE = 0,                // integer
  HEARTS_EASY_BEST_SCORE = 1,    // integer
  HEARTS_NORMAL_BEST_SCORE = 2,  // integer
  HEARTS_HARD_BEST_SCORE = 3,    // integer
  NEW_BEST_SCORE_COUNT = 5,      // integer
  TIMES_APP_OPENED = 6,          // integer
  JSON_SONGS = 7,                // text: the last song catalogue file received
  LAST_VERSION_SHOWED = 8,       // integer
  NOT_FIRST_TIME = 9,            // boolean, stored as 1 or 0
};

/// The store key of a field; empty for a number without a member (4, negative, above 9).
std::string_view DataFieldKey(DataField field);

}  // namespace mochi
