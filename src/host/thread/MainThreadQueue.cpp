/*
 * Collects jobs under a lock and runs them in Drain, logging a std::exception so that later jobs
 * still run.
 */
#include "host/thread/MainThreadQueue.h"

#include "host/os/Log.h"

namespace host {

void MainThreadQueue::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(mutex_);
    // Taken out whole, so jobs run unlocked and may call Post themselves.
    jobs.swap(jobs_);
  }
  for (auto& job : jobs) {
    try {
      job();
    } catch (const std::exception& e) {
      LogError(std::string("Main-thread job failed: ") + e.what());
    }
  }
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

}  // namespace host
