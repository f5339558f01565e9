/*
 * Maps a locale string to a supported language and reads the local wall clock.
 */
#include "host/Os.h"

#include <cctype>
#include <ctime>

namespace host {

// Only the leading letters count, in any case: "pt_BR" gives "pt" and Portuguese, while "eng" or
// an empty string gives Unknown.
SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "en") return SystemLanguage::English;
  if (code == "es") return SystemLanguage::Spanish;
  if (code == "pt") return SystemLanguage::Portuguese;
  if (code == "ca") return SystemLanguage::Catalan;
  if (code == "fr") return SystemLanguage::French;
  if (code == "de") return SystemLanguage::German;
  if (code == "it") return SystemLanguage::Italian;
  return SystemLanguage::Unknown;
}

LocalDateTime LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace host
