#pragma once
// Weak references to engine-owned things (components, scene objects).
//
// An engine-owned thing holds a LifeToken; a Ref taken from it answers null once the thing has
// been destroyed (which happens at the end of the frame in which Destroy was asked). Hold a Ref
// for anything that outlives one call: bus listeners, scene links, delayed calls, step sequences.

#include <memory>

namespace host {

class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  /// Called by the owner just before it frees itself; every Ref to it turns null.
  void Expire() { alive_.reset(); }
  std::weak_ptr<char> Watch() const { return alive_; }

 private:
  std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target, const LifeToken& token) : target_(target), alive_(token.Watch()) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) {}  // NOLINT

  /// The target, or null when it was destroyed (or the Ref is empty).
  T* Get() const { return alive_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  /// True when the Ref once pointed at something that is gone now.
  bool IsDestroyed() const { return target_ != nullptr && alive_.expired(); }
  /// Identity, also for a destroyed target: two Refs to the same thing compare equal.
  bool SameAs(const Ref& other) const { return target_ == other.target_; }
  const void* Identity() const { return target_; }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::weak_ptr<char> alive_;
};

}  // namespace host
