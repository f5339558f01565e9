#pragma once
// Engine-internal (the engine and its backends; not the app). A bounded single-producer
// single-consumer queue without locks or allocation after creation. One thread pushes, one thread
// pops; each side may be any thread, but never two at once.

#include <atomic>
#include <cstddef>
#include <vector>

namespace host {

template <class T>
class SpscQueue {
 public:
  /// Holds up to `capacity` items.
  explicit SpscQueue(std::size_t capacity) : slots_(capacity + 1) {}

  /// Producer side. False (nothing stored) when full.
  bool Push(const T& item) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t next = (tail + 1) % slots_.size();
    if (next == head_.load(std::memory_order_acquire)) return false;
    slots_[tail] = item;
    tail_.store(next, std::memory_order_release);
    return true;
  }

  /// Consumer side. False when empty.
  bool Pop(T& out) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    out = slots_[head];
    head_.store((head + 1) % slots_.size(), std::memory_order_release);
    return true;
  }

  bool Empty() const {
    return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
  }

 private:
  std::vector<T> slots_;
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace host
