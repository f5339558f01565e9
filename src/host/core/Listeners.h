#pragma once
// A list of callbacks added and removed in code (button clicks, value changes). Invoking walks a
// copy, so a listener may add or remove listeners, itself included, while it runs.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace host {

using ListenerId = std::uint64_t;

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  /// Returns the id that removes it again.
  ListenerId Add(Callback callback) {
    entries_.push_back({next_, std::move(callback)});
    return next_++;
  }
  void Remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAll() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (Contains(e.id)) e.callback(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
  };
  bool Contains(ListenerId id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return true;
    }
    return false;
  }
  std::vector<Entry> entries_;
  ListenerId next_ = 1;
};

}  // namespace host
