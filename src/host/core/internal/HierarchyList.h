#pragma once
// Engine-internal (the engine and its backends; not the app). The components a service serves,
// registered by the components themselves (on enable) and removed when they go (on disable), read
// back in hierarchy order: roots in order, each object before its children, siblings in order, an
// object's components in order — the order a walk of the scene would meet them in. The order is
// worked out again only when the list or the scene's hierarchy changed (Engine::HierarchyVersion).

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Engine.h"

namespace host {

/// Where a component stands in the hierarchy: sibling indices from its root down, then its
/// index among its object's components. Keys compare like the walk's order.
std::vector<std::uint32_t> HierarchyKey(const Component& component);

template <class T>
class HierarchyList {
 public:
  void Add(T& item) {
    if (std::find(items_.begin(), items_.end(), &item) != items_.end()) return;
    items_.push_back(&item);
    sorted_ = false;
  }
  void Remove(T& item) {
    auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    items_.erase(it);
    sorted_ = false;
  }
  bool Empty() const { return items_.empty(); }

  /// The registered items in hierarchy order, without those of objects being destroyed. Raw
  /// pointers, valid within the calling frame.
  std::vector<T*> Ordered(const Engine& engine) {
    if (!sorted_ || version_ != engine.HierarchyVersion()) {
      std::vector<std::pair<std::vector<std::uint32_t>, T*>> keyed;
      keyed.reserve(items_.size());
      for (T* item : items_) keyed.emplace_back(HierarchyKey(*item), item);
      std::sort(keyed.begin(), keyed.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t i = 0; i < keyed.size(); ++i) items_[i] = keyed[i].second;
      version_ = engine.HierarchyVersion();
      sorted_ = true;
    }
    std::vector<T*> out;
    out.reserve(items_.size());
    for (T* item : items_) {
      if (!item->Object().BeingDestroyed()) out.push_back(item);
    }
    return out;
  }

 private:
  std::vector<T*> items_;
  bool sorted_ = true;
  std::uint64_t version_ = 0;
};

}  // namespace host
