/*
 * Converts a locale to a language and the machine's clock to local calendar time, and tests links
 * and app identifiers before they are used. The two tests write the reason to the log when they
 * refuse, so a caller only has to act on the result.
 */
#include "host/os/OsDevice.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "host/os/Log.h"

namespace host {

SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    // Reading stops at the first character that isn't a letter: "pt_BR.UTF-8" gives "pt", while
    // "por" is kept whole and matches none of the codes below.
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

bool IsOpenableLink(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    LogError("Refused to open link '" + url + "': only http and https links are opened");
    return false;
  }
  if (url.find_first_of("\r\n") != std::string::npos) {
    LogError("Refused to open a link with a line break in it");
    return false;
  }
  return true;
}

bool IsPlainAppId(const std::string& id) {
  const bool plain =
      !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.';
      });
  if (!plain) LogError("Refused app identifier '" + id + "': only letters, digits, '_' and '.'");
  return plain;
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
