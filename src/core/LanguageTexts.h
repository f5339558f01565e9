#pragma once
// Localized texts: the record of one language, the file that holds all three, and a text that the
// server words in every language.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "host/os/OsDevice.h"

namespace mochi {

/// The languages the app is written in.
enum class TextLanguage { En, Es, Pt };

/// The language rule: Spanish, then Portuguese, English for every other system language.
TextLanguage ChooseTextLanguage(host::SystemLanguage system);

/// Every text the screens show, in the device language. Every text is empty until the language
/// file has been read.
struct LanguageTexts {
  std::string SCORE;
  std::string EASY;
  std::string NORMAL;
  std::string HARD;
  std::string POINTS;
  std::string DROP_HOW_TO_1;
  std::string DROP_HOW_TO_2;
  std::string BEST_SCORE;
  std::string SELECT_GAME;
  std::string AMAZING;
  std::string GREAT_JOB;
  std::string UPGRADE_BEST_SCORE;
  std::string SAVING;
  std::string SAVED;
  std::string NO_CONNECTION;
  std::string ACCEPT;
  std::string CANCEL;
  std::string LOADING;
  std::string POSTAL_MESSASGE;
  std::string POP_UP_ANALYTICS;
  std::string YES;
  std::string NO;
  std::string RATING_TITLE;
  std::string RATING_MESSAGE;
  std::string RATING_LOW_MESSAGE;
  std::string RATING_HIGH_MESSAGE;
  std::string RATING_POSTPONE_BUTTON;
  std::string RATING_REFUSE_BUTTON;
  std::string RATING_RATE_BUTTON;
  std::string RATING_CANCEL_BUTTON;
  std::string RATING_FEEDBACK_BUTTON;
  std::string AGE_GATE_TEXT;
  std::string PHOTO_NOT_SAVED;
  std::string NO_CAMERA;
  std::string COLLECTION_TITLE;
  std::string COLLECTION_VIDEO;
  std::string COLLECTION_FREE;
  std::string COLLECTION_GET;
  std::string COLLECTION_NEW;
  std::string AD_MARK;

  using Member = std::string LanguageTexts::*;
  struct Key {
    std::string_view name;  // the key in the language file
    Member member;
  };
  /// Every key of the record, in file order; readers and writers of the language file walk it.
  static const std::array<Key, 40> Keys;

  bool operator==(const LanguageTexts&) const = default;
};

/// `text`, or the built-in English `english` while it is empty (no language file read yet, or a
/// file without that key).
inline std::string TextOr(const std::string& text, std::string_view english) {
  return text.empty() ? std::string(english) : text;
}

/// The language file "languages.json": one record per language.
struct Languages {
  LanguageTexts en;
  LanguageTexts es;
  LanguageTexts pt;

  const LanguageTexts& For(TextLanguage language) const;
};

/// The parental gate's texts, kept apart from the text table in the same language file, under
/// the keys PARENTAL_GATE_TITLE, PARENTAL_GATE_QUESTION, PARENTAL_GATE_NUMBERS and
/// PARENTAL_GATE_CANCEL and PARENTAL_GATE_WRONG of each language's record. `question` holds "{A}"
/// and "{B}" where the two numbers go, written as words; `numbers` is the words for zero to nine,
/// separated by commas.
struct ParentalGateTexts {
  std::string title;
  std::string question;
  std::string numbers;
  std::string cancel;
  /// Said for a wrong answer before the gate closes; empty (an older file) gives the English.
  std::string wrong;

  /// The English texts the gate shows when the language file gave none.
  static ParentalGateTexts BuiltIn();
  bool Complete() const {
    return !title.empty() && !question.empty() && !numbers.empty() && !cancel.empty();
  }
  bool operator==(const ParentalGateTexts&) const = default;
};

/// The parental gate's records of the language file, one per language.
struct ParentalGateLanguages {
  ParentalGateTexts en;
  ParentalGateTexts es;
  ParentalGateTexts pt;

  const ParentalGateTexts& For(TextLanguage language) const;
};

/// One text given by the server in each language.
struct ModelTextLanguages {
  std::string en;
  std::string es;
  std::string pt;

  const std::string& For(TextLanguage language) const;
};

}  // namespace mochi
