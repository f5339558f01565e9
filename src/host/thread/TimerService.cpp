/*
 * Keeps one-shot callbacks sorted by due time and fires them from one thread. Start, Cancel and
 * AdvanceTo change the shared state under mutex_; Start and AdvanceTo also wake Run, which fires
 * the earliest due timer or sleeps. Flush waits on fired_ until nothing due is left. Timers still
 * waiting at destruction do not fire.
 */
#include "host/thread/TimerService.h"

#include <chrono>

namespace host {

// Simulated time is a sum of frame steps; a timer due at 0.5 s fires after thirty 1/60 s frames.
constexpr double kSlack = 1e-9;

static double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimerService::TimerService(bool simulated)
    : simulated_(simulated), wallStart_(SteadySeconds()), thread_([this] { Run(); }) {}

TimerService::~TimerService() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// Call with mutex_ held: AdvanceTo may change simulatedNow_ from another thread.
double TimerService::Now() const {
  return simulated_ ? simulatedNow_ : SteadySeconds() - wallStart_;
}

TimerId TimerService::Start(double seconds, std::function<void()> callback) {
  TimerId id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    due_.emplace(Now() + seconds, std::make_pair(id, std::move(callback)));
  }
  wake_.notify_all();
  return id;
}

void TimerService::Cancel(TimerId id) {
  std::lock_guard lock(mutex_);
  for (auto it = due_.begin(); it != due_.end(); ++it) {
    if (it->second.first == id) {
      due_.erase(it);
      break;
    }
  }
  // Removing a due timer can be what a waiting Flush needs.
  fired_.notify_all();
}

void TimerService::AdvanceTo(double now) {
  {
    std::lock_guard lock(mutex_);
    if (now > simulatedNow_) simulatedNow_ = now;
  }
  wake_.notify_all();
}

void TimerService::Flush() {
  std::unique_lock lock(mutex_);
  fired_.wait(lock, [this] {
    return running_ == 0 && (due_.empty() || due_.begin()->first > Now() + kSlack);
  });
}

std::size_t TimerService::Pending() const {
  std::lock_guard lock(mutex_);
  return due_.size();
}

void TimerService::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (!due_.empty() && due_.begin()->first <= Now() + kSlack) {
      auto callback = std::move(due_.begin()->second.second);
      due_.erase(due_.begin());
      // Counted before unlocking: the timer has left due_, so running_ alone tells Flush that its
      // callback has not finished.
      ++running_;
      lock.unlock();
      callback();
      lock.lock();
      --running_;
      fired_.notify_all();
      continue;
    }
    fired_.notify_all();
    // Simulated time moves only through AdvanceTo, which notifies, so a timed wait would serve
    // nothing.
    if (due_.empty() || simulated_) {
      wake_.wait(lock);
    } else {
      auto wait = std::chrono::duration<double>(due_.begin()->first - Now());
      wake_.wait_for(lock, wait);
    }
  }
}

}  // namespace host
