#pragma once
// The one optional argument that a call by handler name carries.

#include <string>
#include <variant>

#include "host/core/EnumNames.h"

namespace host {

/// Absent, integer, boolean, float or text.
class Value {
 public:
  enum class Kind { None, Int, Bool, Float, Text };

  Value() = default;
  Value(int v) : data_(v) {}  // NOLINT: implicit on purpose, as call sites read Send(ev, 3)
  Value(bool v) : data_(v) {}
  Value(float v) : data_(v) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(const char* v) : data_(std::string(v)) {}

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }
  int AsInt() const { return std::get<int>(data_); }
  bool AsBool() const { return std::get<bool>(data_); }
  float AsFloat() const { return std::get<float>(data_); }
  const std::string& AsText() const { return std::get<std::string>(data_); }

  static const char* KindName(Kind kind);

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, int, bool, float, std::string> data_;
};

inline constexpr EnumName<Value::Kind> kValueKindNames[] = {
    {Value::Kind::None, "none"},   {Value::Kind::Int, "integer"}, {Value::Kind::Bool, "boolean"},
    {Value::Kind::Float, "float"}, {Value::Kind::Text, "text"},
};

inline const char* Value::KindName(Kind kind) {
  return NameOf(kValueKindNames, kind, "?").data();
}

}  // namespace host
