/*
 * Runs posted jobs on one thread and hands each completion to the main-thread queue. The mutex
 * guards both queues and the flags, and is released while a job runs, so posting never waits for
 * one.
 */
#include "host/thread/FileWorker.h"

#include "host/thread/MainThreadQueue.h"

namespace host {

FileWorker::FileWorker(MainThreadQueue& mainThread)
    : mainThread_(mainThread), thread_([this] { Run(); }) {}

// Run leaves its loop only once both queues are empty, so the join waits for the remaining jobs.
FileWorker::~FileWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FileWorker::Post(std::function<bool()> job, std::function<void(bool)> onDone) {
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace_back(std::move(job), std::move(onDone));
  }
  wake_.notify_all();
}

void FileWorker::PostBackground(std::function<bool()> job, std::function<void(bool)> onDone) {
  {
    std::lock_guard lock(mutex_);
    background_.emplace_back(std::move(job), std::move(onDone));
  }
  wake_.notify_all();
}

void FileWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && background_.empty() && !busy_; });
}

void FileWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty() || !background_.empty(); });
    if (jobs_.empty() && background_.empty()) break;  // stopping with nothing left
    // Chosen anew for each job, so a background job starts only when jobs_ is empty.
    auto& queue = jobs_.empty() ? background_ : jobs_;
    auto [job, onDone] = std::move(queue.front());
    queue.pop_front();
    busy_ = true;
    lock.unlock();
    bool ok = false;
    try {
      ok = job();
    } catch (...) {
      ok = false;
    }
    // Posted before busy_ clears: after WaitIdle the completion is queued, though it may not have
    // run.
    if (onDone) mainThread_.Post([onDone = std::move(onDone), ok] { onDone(ok); });
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace host
