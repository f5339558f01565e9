#pragma once
// Names of enumeration values from a table, the one way both the engine and the app name them:
//
//   constexpr host::EnumName<Color> kColorNames[] = {{Color::Red, "Red"}, {Color::Blue, "Blue"}};
//   std::string_view name = host::NameOf(kColorNames, color, "unknown");
//   std::optional<Color> back = host::ValueOf(kColorNames, "Blue");
//
// Names written as string literals stay NUL-terminated: NameOf(...).data() may be handed on as a
// C string.

#include <cstddef>
#include <optional>
#include <string_view>

namespace host {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

/// The name of `value` in `table`; `fallback` for a value the table does not hold.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const EnumName<E> (&table)[N], E value,
                                  std::string_view fallback = {}) {
  for (const EnumName<E>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return fallback;
}

/// The value named `name` in `table` (the first, when names repeat); none for an unknown name.
template <class E, std::size_t N>
constexpr std::optional<E> ValueOf(const EnumName<E> (&table)[N], std::string_view name) {
  for (const EnumName<E>& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace host
