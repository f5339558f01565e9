#pragma once
// One-shot timers whose callbacks run on the timer's own thread.
//
// A callback must only touch what is safe from another thread (an atomic flag, a Post to the
// main-thread queue). With simulated time the timer's clock is the engine's unscaled time, moved
// by the engine each frame; otherwise it is the steady wall clock.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace host {

using TimerId = std::uint64_t;

class TimerService {
 public:
  explicit TimerService(bool simulated);
  ~TimerService();
  TimerService(const TimerService&) = delete;
  TimerService& operator=(const TimerService&) = delete;

  /// Fires `callback` once, `seconds` from now, on the timer thread.
  TimerId Start(double seconds, std::function<void()> callback);
  /// A timer that has not fired yet will not fire.
  void Cancel(TimerId id);
  /// Simulated time only: moves the timer clock (seconds since start).
  void AdvanceTo(double now);
  /// Blocks until every timer due at the current time has fired (tests, shutdown).
  void Flush();
  std::size_t Pending() const;

 private:
  double Now() const;
  void Run();

  const bool simulated_;
  const double wallStart_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable fired_;
  std::multimap<double, std::pair<TimerId, std::function<void()>>> due_;
  double simulatedNow_ = 0.0;
  TimerId nextId_ = 1;
  int running_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace host
