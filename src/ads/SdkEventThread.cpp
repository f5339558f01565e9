/*
 * Runs queued jobs one by one on a thread of its own. The mutex guards the queue and both flags
 * but is released while a job executes, so a job may itself call Raise.
 */
#include "ads/SdkEventThread.h"

namespace mochi {

SdkEventThread::SdkEventThread() : thread_([this] { Run(); }) {}

SdkEventThread::~SdkEventThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SdkEventThread::Raise(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void SdkEventThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void SdkEventThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before unlocking, so WaitIdle does not take the emptied queue for finished work.
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace mochi
