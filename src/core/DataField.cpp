/*
 * Turns a field number into the text key of its stored preference by looking it up in one fixed
 * table; a number not in the table gives the empty text.
 */
#include "core/DataField.h"
#include "host/core/EnumNames.h"

namespace mochi {

// Changing a text here orphans the value already stored under the old one.
constexpr host::EnumName<DataField> kDataFieldKeys[] = {
    {DataField::BEST_SCORE, "BEST_SCORE"},
    {DataField::HEARTS_EASY_BEST_SCORE, "HEARTS_EASY_BEST_SCORE"},
    {DataField::HEARTS_NORMAL_BEST_SCORE, "HEARTS_NORMAL_BEST_SCORE"},
    {DataField::HEARTS_HARD_BEST_SCORE, "HEARTS_HARD_BEST_SCORE"},
    {DataField::NEW_BEST_SCORE_COUNT, "NEW_BEST_SCORE_COUNT"},
    {DataField::TIMES_APP_OPENED, "TIMES_APP_OPENED"},
    {DataField::JSON_SONGS, "JSON_SONGS"},
    {DataField::LAST_VERSION_SHOWED, "LAST_VERSION_SHOWED"},
    {DataField::NOT_FIRST_TIME, "NOT_FIRST_TIME"},
};

std::string_view DataFieldKey(DataField field) {
  return host::NameOf(kDataFieldKeys, field, {});
}

}  // namespace mochi
