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

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace host {

/// Reads member `name` of `object` into `field`. Throws when `object` is not a JSON object (a
/// record given as a text or a list) or the member has another type.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& field) {
  if (!object.is_object()) {
    throw std::invalid_argument(std::string("a record is a JSON object, not ") +
                                object.type_name());
  }
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return;
  field = it->template get<T>();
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
