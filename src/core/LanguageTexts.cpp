/*
 * Maps the device language to one of three text languages and picks the matching record from a
 * three-language set. The key table ties each language-file key to the member that holds its text,
 * so the texts can be handled in a loop. The three For methods share one template and so fall back
 * to English alike.
 */
#include "core/LanguageTexts.h"

namespace mochi {

TextLanguage ChooseTextLanguage(host::SystemLanguage system) {
  switch (system) {
    case host::SystemLanguage::Spanish:
      return TextLanguage::Es;
    case host::SystemLanguage::Portuguese:
      return TextLanguage::Pt;
    default:
      return TextLanguage::En;
  }
}

// Key and member come from one token and cannot drift apart: SCORE gives {"SCORE",
// &LanguageTexts::SCORE}. Renaming a member therefore also renames its key in the language file.
#define MOCHI_TEXT_KEY(name)    \
  LanguageTexts::Key {          \
#name, &LanguageTexts::name \
  }
// The size 40 must match the entries: one too many does not compile, but one too few leaves a last
// Key with an empty name and a null member pointer.
const std::array<LanguageTexts::Key, 40> LanguageTexts::Keys{
    MOCHI_TEXT_KEY(SCORE),
    MOCHI_TEXT_KEY(EASY),
    MOCHI_TEXT_KEY(NORMAL),
    MOCHI_TEXT_KEY(HARD),
    MOCHI_TEXT_KEY(POINTS),
    MOCHI_TEXT_KEY(DROP_HOW_TO_1),
    MOCHI_TEXT_KEY(DROP_HOW_TO_2),
    MOCHI_TEXT_KEY(BEST_SCORE),
    MOCHI_TEXT_KEY(SELECT_GAME),
    MOCHI_TEXT_KEY(AMAZING),
    MOCHI_TEXT_KEY(GREAT_JOB),
    MOCHI_TEXT_KEY(UPGRADE_BEST_SCORE),
    MOCHI_TEXT_KEY(SAVING),
    MOCHI_TEXT_KEY(SAVED),
    MOCHI_TEXT_KEY(NO_CONNECTION),
    MOCHI_TEXT_KEY(ACCEPT),
    MOCHI_TEXT_KEY(CANCEL),
    MOCHI_TEXT_KEY(LOADING),
    MOCHI_TEXT_KEY(POSTAL_MESSASGE),
    MOCHI_TEXT_KEY(POP_UP_ANALYTICS),
    MOCHI_TEXT_KEY(YES),
    MOCHI_TEXT_KEY(NO),
    MOCHI_TEXT_KEY(RATING_TITLE),
    MOCHI_TEXT_KEY(RATING_MESSAGE),
    MOCHI_TEXT_KEY(RATING_LOW_MESSAGE),
    MOCHI_TEXT_KEY(RATING_HIGH_MESSAGE),
    MOCHI_TEXT_KEY(RATING_POSTPONE_BUTTON),
    MOCHI_TEXT_KEY(RATING_REFUSE_BUTTON),
    MOCHI_TEXT_KEY(RATING_RATE_BUTTON),
    MOCHI_TEXT_KEY(RATING_CANCEL_BUTTON),
    MOCHI_TEXT_KEY(RATING_FEEDBACK_BUTTON),
    MOCHI_TEXT_KEY(AGE_GATE_TEXT),
    MOCHI_TEXT_KEY(PHOTO_NOT_SAVED),
    MOCHI_TEXT_KEY(NO_CAMERA),
    MOCHI_TEXT_KEY(COLLECTION_TITLE),
    MOCHI_TEXT_KEY(COLLECTION_VIDEO),
    MOCHI_TEXT_KEY(COLLECTION_FREE),
    MOCHI_TEXT_KEY(COLLECTION_GET),
    MOCHI_TEXT_KEY(COLLECTION_NEW),
    MOCHI_TEXT_KEY(AD_MARK),
};
#undef MOCHI_TEXT_KEY

namespace {

// The member of a three-language record for `language`; English for anything else.
template <class Record>
const auto& PickLanguage(const Record& record, TextLanguage language) {
  // The result refers into `record`, so it is valid only as long as that record.
  switch (language) {
    case TextLanguage::Es:
      return record.es;
    case TextLanguage::Pt:
      return record.pt;
    case TextLanguage::En:
      break;
  }
  return record.en;
}

}  // namespace

const LanguageTexts& Languages::For(TextLanguage language) const {
  return PickLanguage(*this, language);
}

const ParentalGateTexts& ParentalGateLanguages::For(TextLanguage language) const {
  return PickLanguage(*this, language);
}

ParentalGateTexts ParentalGateTexts::BuiltIn() {
  // Values follow the member order: title, question, numbers, cancel, wrong. A word's place in the
  // list is its digit, so place 3, counted from zero, is "three".
  return {"For grown-ups", "How much is {A} times {B}?",
          "zero,one,two,three,four,five,six,seven,eight,nine", "Cancel", "Ask a grown-up!"};
}

const std::string& ModelTextLanguages::For(TextLanguage language) const {
  return PickLanguage(*this, language);
}

}  // namespace mochi
