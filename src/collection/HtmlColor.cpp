/*
 * Checks that everything after the '#' is a hexadecimal digit before converting, then scales each
 * channel to 0..1.
 */
#include "collection/HtmlColor.h"

#include <cctype>

namespace mochi {

std::optional<glm::vec4> ParseHtmlColor(const std::string& text) {
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  const std::string digits = text.substr(1);
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  auto hex = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  };
  // Starting from ones leaves alpha at 1 when only three channels are written.
  glm::vec4 colour{1.0f};
  const std::size_t n = digits.size();
  if (n == 3 || n == 4) {
    // Multiplying by 17 doubles the digit: 8 becomes 136, the same as "88".
    for (std::size_t i = 0; i < n; ++i) colour[static_cast<int>(i)] = hex(digits[i]) * 17 / 255.0f;
  } else if (n == 6 || n == 8) {
    for (std::size_t i = 0; i < n / 2; ++i) {
      colour[static_cast<int>(i)] = (hex(digits[2 * i]) * 16 + hex(digits[2 * i + 1])) / 255.0f;
    }
  } else {
    return std::nullopt;
  }
  return colour;
}

}  // namespace mochi
