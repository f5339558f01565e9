#include "host/core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

namespace host {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Numbers are compared by their bits: a process may run with subnormals flushed to zero (a
// library linked with -ffast-math sets that up at load), where 1e-310 == 0 holds.
template <typename T>
auto Bits(T v) {
  std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t> bits;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

template <typename T>
bool IsZero(T v) {
  return (Bits(v) << 1) == 0;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsLower(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != lower[i]) return false;
  }
  return true;
}

/// "nan" or "nan(" letters, digits and '_' ")".
bool IsNanText(std::string_view text) {
  if (EqualsLower(text, "nan")) return true;
  if (text.size() < 5 || !EqualsLower(text.substr(0, 4), "nan(") || text.back() != ')')
    return false;
  for (char c : text.substr(4, text.size() - 5)) {
    if (!IsDigit(c) && !(Lower(c) >= 'a' && Lower(c) <= 'z') && c != '_') return false;
  }
  return true;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view rest = negative ? text.substr(1) : text;
  if (EqualsLower(rest, "inf") || EqualsLower(rest, "infinity")) {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  if (IsNanText(rest)) {
    return negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
  }
  std::size_t at = 0;
  std::size_t digits = 0;
  bool nonZero = false;
  const auto digit = [&] {
    nonZero = nonZero || rest[at] != '0';
    ++at;
    ++digits;
  };
  while (at < rest.size() && IsDigit(rest[at])) digit();
  if (at < rest.size() && rest[at] == '.') {
    ++at;
    while (at < rest.size() && IsDigit(rest[at])) digit();
  }
  if (digits == 0) return std::nullopt;
  if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
    ++at;
    if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) ++at;
    const std::size_t exponentStart = at;
    while (at < rest.size() && IsDigit(rest[at])) ++at;
    if (at == exponentStart) return std::nullopt;
  }
  if (at != rest.size()) return std::nullopt;
  // The text is now plain "C" digits; the classic locale's stream converts it, correctly rounded,
  // whatever the process's locale says a decimal point is. Streams flag a subnormal result as a
  // failure in some libraries and not in others: the value decides. Out of range are values
  // beyond the type's and non-zero values that round to zero.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  T value{};
  in >> value;
  const T largest = std::numeric_limits<T>::max();
  if (std::isinf(value) || (in.fail() && std::fabs(value) == largest)) return std::nullopt;
  if (IsZero(value) && nonZero) return std::nullopt;
  return value;
}

/// The digits and the decimal exponent of |v| rounded to `precision` significant digits
/// (v = d.ddd x 10^exponent).
void Decimal(double v, int precision, std::string& digits, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(v));
  digits.clear();
  const char* p = buffer;
  // Digits up to the exponent; the decimal point, whatever the locale writes, is skipped.
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p)) digits += *p;
  }
  exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

/// Plain digits; a whole number longer than its significant digits is written exactly, as
/// printf's %.0f does ("74838784", not "74838780").
std::string Fixed(double v, const std::string& digits, int exponent) {
  const auto count = static_cast<int>(digits.size());
  if (exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (count <= exponent + 1) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(v));
    return buffer;
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

template <typename T>
std::string Shortest(T v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  const std::string sign = std::signbit(v) ? "-" : "";
  std::string digits;
  int exponent = 0;
  // The fewest significant digits that read back as v: the closest decimal of that length.
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    Decimal(static_cast<double>(v), precision, digits, exponent);
    const auto back = Parse<T>(Scientific(digits, exponent));
    if (back && Bits(*back) == Bits(std::fabs(v))) break;
  }
  const std::string fixed = Fixed(static_cast<double>(v), digits, exponent);
  const std::string scientific = Scientific(digits, exponent);
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace

std::string ShortestText(double v) {
  return Shortest(v);
}

std::string ShortestText(float v) {
  return Shortest(v);
}

std::optional<double> ParseNumber(std::string_view text) {
  return Parse<double>(text);
}

}  // namespace host
