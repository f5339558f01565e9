/*
 * Prints a float through snprintf, then swaps its point for a comma unless the language is English
 * or Unknown.
 */
#include "debug/DebugNumber.h"

#include <cstdio>

namespace mochi {

std::string FormatDeviceNumber(float value, host::SystemLanguage language) {
  char buffer[32];
  // From ten million up the exponent form appears: 12345678 gives 1.234568e+07.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string text = buffer;
  const bool decimalComma =
      language != host::SystemLanguage::English && language != host::SystemLanguage::Unknown;
  if (decimalComma) {
    for (char& c : text) {
      if (c == '.') c = ',';
    }
  }
  return text;
}

}  // namespace mochi
