#pragma once
// Work handed to the main thread. Any thread may Post; the engine drains the queue at the start
// of every frame, running the jobs in the order they were posted.

#include <functional>
#include <mutex>
#include <vector>

namespace host {

class MainThreadQueue {
 public:
  void Post(std::function<void()> job);
  /// Main thread only. Jobs posted while draining run in the next frame.
  void Drain();
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

}  // namespace host
