#pragma once
// The worker thread for file writes. Jobs run one at a time in the order posted; a job touches
// nothing but its own file and data. Its completion, when asked for, is handed to the main thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class MainThreadQueue;

class FileWorker {
 public:
  explicit FileWorker(MainThreadQueue& mainThread);
  /// Runs every job still queued, then stops: nothing posted is lost.
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  /// `job` runs on the worker; `onDone(ok)` afterwards on the main thread (next frame's drain).
  /// `job` returns whether it succeeded; an exception counts as failure.
  void Post(std::function<bool()> job, std::function<void(bool)> onDone = {});
  /// As Post, for work nobody waits on yet (sheets read ahead): such a job starts only when no
  /// job of Post is queued, so a file the app asks for now never waits behind it (only behind
  /// one already running). Background jobs keep their own order.
  void PostBackground(std::function<bool()> job, std::function<void(bool)> onDone = {});
  /// Blocks until both queues are empty and no job is running.
  void WaitIdle();

 private:
  void Run();

  MainThreadQueue& mainThread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<std::function<bool()>, std::function<void(bool)>>> jobs_;
  std::deque<std::pair<std::function<bool()>, std::function<void(bool)>>> background_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace host
