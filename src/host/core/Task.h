#pragma once
// Step sequences: C++20 coroutines that the engine resumes once per frame on the main thread.
//
//   host::Task Loader::LoadAll() {
//     auto request = ...;
//     co_await request;                 // anything with IsDone(), or a shared_ptr to one
//     co_await host::NextFrame{};
//     co_await host::WaitSeconds{0.5f}; // scaled engine time
//     co_await host::WaitUntil{[this] { return ready_; }};
//   }
//   StartSequence(LoadAll(), [] { /* the one callback at the end */ });
//
// A sequence runs at once until its first co_await, then is resumed in the step-sequence phase of
// later frames (never twice in one frame, never in the frame it suspended), in the order the
// sequences were started. It ends with its component: a destroyed component's sequences are
// dropped without their callback. Write sequences as member functions taking their arguments by
// value; a lambda coroutine must not capture anything (its captures die with the lambda).

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "host/core/Coroutine.h"

namespace host {

class Clock;

template <class T>
concept Pollable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

/// Suspends the sequence until `ready` answers true (checked once per frame).
struct WaitUntil {
  std::function<bool()> ready;
};

/// Suspends until `ready` answers false.
struct WaitWhile {
  std::function<bool()> busy;
};

/// Suspends until the next frame.
struct NextFrame {};

/// Suspends for a number of seconds of scaled engine time.
struct WaitSeconds {
  float seconds;
};

/// Suspends for a number of seconds of unscaled engine time.
struct WaitSecondsRealtime {
  float seconds;
};

class Task {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct Suspend {
    promise_type* promise;
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) noexcept { promise->ready = std::move(ready); }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    /// Resume condition set by the last co_await; empty means "next frame".
    std::function<bool()> ready;
    std::exception_ptr error;
    /// The clock that WaitSeconds and WaitSecondsRealtime count on (Task::RunOn).
    Clock* clock = nullptr;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Suspend await_transform(NextFrame) { return {this, {}}; }
    Suspend await_transform(WaitUntil w) { return {this, std::move(w.ready)}; }
    Suspend await_transform(WaitWhile w) {
      return {this, [busy = std::move(w.busy)] { return !busy(); }};
    }
    Suspend await_transform(WaitSeconds w);
    Suspend await_transform(WaitSecondsRealtime w);
    template <Pollable P>
    Suspend await_transform(P& pollable) {
      return {this, [&pollable] { return static_cast<bool>(pollable.IsDone()); }};
    }
    template <Pollable P>
    Suspend await_transform(const std::shared_ptr<P>& pollable) {
      return {this, [pollable] { return static_cast<bool>(pollable->IsDone()); }};
    }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  /// Sets the clock its waits count on; the engine that runs the sequence calls it before the
  /// first Resume(). A sequence without one ends every wait at once (logged).
  void RunOn(Clock& clock) { handle_.promise().clock = &clock; }
  bool Done() const { return !handle_ || handle_.done(); }
  /// True when the condition of the last co_await holds (or there is none).
  bool Ready() const { return !handle_.promise().ready || handle_.promise().ready(); }
  /// Runs the coroutine up to its next co_await or its end.
  void Resume() { handle_.resume(); }
  std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }

 private:
  explicit Task(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

}  // namespace host
