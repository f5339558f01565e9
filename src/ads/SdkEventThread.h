#pragma once
// The thread an ad SDK raises its events on. Jobs run one at a time in the order they were
// handed over. Stopping runs every job already handed over.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mochi {

class SdkEventThread {
 public:
  SdkEventThread();
  ~SdkEventThread();
  SdkEventThread(const SdkEventThread&) = delete;
  SdkEventThread& operator=(const SdkEventThread&) = delete;

  void Raise(std::function<void()> job);
  /// Blocks until every job handed over so far has run (simulated time: keeps frames
  /// deterministic).
  void WaitIdle();
  std::thread::id Id() const { return thread_.get_id(); }

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace mochi
