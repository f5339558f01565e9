#pragma once
// Records read from JSON objects whose member names are the field names. A record type gets a
// `from_json(const nlohmann::json&, T&)` next to it (found by argument-dependent lookup) that reads
// each field with ReadMember:
//
//   void from_json(const nlohmann::json& j, JukeBoxSong& s) {
//     host::ReadMember(j, "file", s.file);
//     host::ReadMember(j, "free", s.free);
//   }
//
// Members not read are ignored; a missing (or null) member keeps the field's default; a member of
// the wrong JSON type makes the whole record fail, so a record is either complete or absent.
// Numbers are range-checked as they are read: an integer field takes only a whole number within
// its type (or within the bounds given), a floating field only a finite number within its type;
// anything else fails the record like a wrong type, never becoming a wrapped or clamped value.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace host {

namespace json_detail {

template <class T>
inline constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The member `name` of `object`; null when it is missing or null. Throws when `object` is not a
/// JSON object (a record given as a text or a list).
inline const nlohmann::json* FindMember(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) {
    throw std::invalid_argument(std::string("a record is a JSON object, not ") +
                                object.type_name());
  }
  auto it = object.find(name);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

/// `value` as a T within [min, max]; throws naming `name` otherwise.
template <class T>
T CheckedNumber(const nlohmann::json& value, const char* name, T min, T max) {
  if (!value.is_number()) {
    throw std::invalid_argument(std::string("member '") + name + "' is " + value.type_name() +
                                ", not a number");
  }
  const auto refuse = [&](const char* why) {
    throw std::out_of_range(std::string("member '") + name + "' " + why + ": " + value.dump() +
                            " (from " + std::to_string(min) + " to " + std::to_string(max) + ")");
  };
  const auto within = [&](auto n) -> T {
    if constexpr (std::is_integral_v<decltype(n)>) {
      if (std::cmp_less(n, min) || std::cmp_greater(n, max)) refuse("is out of range");
    } else if (!(n >= static_cast<double>(min) && n <= static_cast<double>(max))) {
      refuse("is out of range");
    }
    return static_cast<T>(n);
  };
  if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) return within(value.get<std::uint64_t>());
    if (value.is_number_integer()) return within(value.get<std::int64_t>());
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) refuse("is not a whole number");
    if (!(d >= -0x1p63 && d < 0x1p63)) refuse("is out of range");
    return within(static_cast<std::int64_t>(d));
  } else {
    const double d = value.get<double>();
    if (!std::isfinite(d)) refuse("is not finite");
    return within(d);
  }
}

}  // namespace json_detail

/// Reads member `name` of `object` into `field`. Throws when `object` is not a JSON object (a
/// record given as a text or a list), the member has another type, or a number is out of range.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& field) {
  const nlohmann::json* member = json_detail::FindMember(object, name);
  if (!member) return;
  if constexpr (json_detail::kIsNumber<T>) {
    field = json_detail::CheckedNumber<T>(*member, name, std::numeric_limits<T>::lowest(),
                                          std::numeric_limits<T>::max());
  } else {
    field = member->template get<T>();
  }
}

/// Reads a number that must also lie within [min, max] (a time that can't be negative...).
template <class T>
requires json_detail::kIsNumber<T>
void ReadMember(const nlohmann::json& object, const char* name, T& field, T min, T max) {
  const nlohmann::json* member = json_detail::FindMember(object, name);
  if (member) field = json_detail::CheckedNumber<T>(*member, name, min, max);
}

/// Parses `text` as a JSON object into a T. Absent, with the reason in `error`, when the text is
/// empty, not JSON, not an object, or has a member of the wrong type.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
  auto fail = [&](std::string why) -> std::optional<T> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("empty text");
  try {
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return fail("not a JSON object");
    T record{};
    from_json(json, record);
    return record;
  } catch (const std::exception& e) {  // nlohmann::json::exception and ReadMember's own
    return fail(std::string("not valid JSON for the record: ") + e.what());
  }
}

}  // namespace host
