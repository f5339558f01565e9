#pragma once
// Calls by handler name.
//
// Each component class declares a table of the handler names it answers. Delivering a name to a
// scene object calls that handler on every component of the object that has it. A handler takes
// no argument or one (integer, boolean, float, text, or any Value). A zero-argument handler is
// called even when an argument was given; a typed handler given no argument receives the type's
// default (0, false, 0.0, empty text); a typed handler given an argument of another type is not
// called and the call is reported as a wrong type.
//
//   class Curtain : public host::Component {
//    public:
//     MOCHI_HANDLERS(host::On("TransitionIn", &Curtain::TransitionIn),
//                    host::On("AddPoints", &Curtain::AddPoints))
//     void TransitionIn();
//     void AddPoints(int points);
//   };
//
// A subclass keeps its base's handlers with MOCHI_HANDLERS_EXTEND(Base, ...).

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Value.h"

namespace host {

class Component;

struct HandlerEntry {
  std::string name;
  /// The parameter kind; None for a handler without parameter.
  Value::Kind param = Value::Kind::None;
  /// True for a handler that takes any Value as it was sent.
  bool anyValue = false;
  std::function<void(Component&, const Value&)> call;
};

class HandlerTable {
 public:
  HandlerTable() = default;
  HandlerTable(std::initializer_list<HandlerEntry> entries) : entries_(entries) {}
  HandlerTable(const HandlerTable& base, std::initializer_list<HandlerEntry> entries)
      : entries_(base.entries_) {
    entries_.insert(entries_.end(), entries);
  }
  /// The entry of that name, or null. A later entry of the same name (a subclass's) wins.
  const HandlerEntry* Find(std::string_view name) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  const std::vector<HandlerEntry>& Entries() const { return entries_; }

 private:
  std::vector<HandlerEntry> entries_;
};

namespace detail {
template <class T>
T& As(Component& c) {
  return static_cast<T&>(c);
}
template <class A>
constexpr Value::Kind KindOf();
template <>
constexpr Value::Kind KindOf<int>() {
  return Value::Kind::Int;
}
template <>
constexpr Value::Kind KindOf<bool>() {
  return Value::Kind::Bool;
}
template <>
constexpr Value::Kind KindOf<float>() {
  return Value::Kind::Float;
}
template <>
constexpr Value::Kind KindOf<std::string>() {
  return Value::Kind::Text;
}
template <class A>
A Extract(const Value& v) {
  if (v.IsNone()) return A{};
  if constexpr (std::is_same_v<A, int>) return v.AsInt();
  if constexpr (std::is_same_v<A, bool>) return v.AsBool();
  if constexpr (std::is_same_v<A, float>) return v.AsFloat();
  if constexpr (std::is_same_v<A, std::string>) return v.AsText();
}
}  // namespace detail

template <class T>
HandlerEntry On(std::string name, void (T::*fn)()) {
  return {std::move(name), Value::Kind::None, false,
          [fn](Component& c, const Value&) { (detail::As<T>(c).*fn)(); }};
}

template <class T>
HandlerEntry On(std::string name, void (T::*fn)(const Value&)) {
  return {std::move(name), Value::Kind::None, true,
          [fn](Component& c, const Value& v) { (detail::As<T>(c).*fn)(v); }};
}

template <class T, class A>
requires(std::is_same_v<std::decay_t<A>, int> || std::is_same_v<std::decay_t<A>, bool> ||
         std::is_same_v<std::decay_t<A>, float> ||
         std::is_same_v<std::decay_t<A>, std::string>) HandlerEntry
    On(std::string name, void (T::*fn)(A)) {
  using Arg = std::decay_t<A>;
  return {std::move(name), detail::KindOf<Arg>(), false,
          [fn](Component& c, const Value& v) { (detail::As<T>(c).*fn)(detail::Extract<Arg>(v)); }};
}

}  // namespace host

/// Declares the handler table of a component class (inside the class body).
#define MOCHI_HANDLERS(...)                               \
  const ::host::HandlerTable& Handlers() const override { \
    static const ::host::HandlerTable table{__VA_ARGS__}; \
    return table;                                         \
  }

/// Declares the handler table of a component class that keeps its base class's handlers.
#define MOCHI_HANDLERS_EXTEND(Base, ...)                                            \
  const ::host::HandlerTable& Handlers() const override {                           \
    static const ::host::HandlerTable table{this->Base::Handlers(), {__VA_ARGS__}}; \
    return table;                                                                   \
  }
