// Hand-over from other threads to the main thread: the queue, the timer, the file writer.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/thread/FileWorker.h"
#include "host/thread/MainThreadQueue.h"
#include "host/thread/TimerService.h"
#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

TEST(Threads, JobsPostedFromAnotherThreadRunOnTheMainThreadAtTheNextFrame) {
  HeadlessApp app;
  const auto mainId = std::this_thread::get_id();
  std::vector<int> order;
  std::thread::id ranOn;
  std::thread poster([&] {
    for (int i = 0; i < 3; ++i) {
      // i is captured by value because the jobs run only in Step, long after the loop variable is
      // gone.
      app.engine.MainThread().Post([&, i] {
        order.push_back(i);
        ranOn = std::this_thread::get_id();
      });
    }
  });
  // Joining first means all three posts are done before the checks, so one Step must run them all,
  // in posting order.
  poster.join();
  EXPECT_TRUE(order.empty());
  app.Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranOn, mainId);
}

TEST(Threads, SimulatedTimerFiresOnItsOwnThreadWhenTheClockPassesIt) {
  HeadlessApp app;
  std::atomic<bool> fired{false};
  std::atomic<bool> cancelledFired{false};
  std::thread::id firedOn;
  app.engine.Timers().Start(0.5, [&] {
    firedOn = std::this_thread::get_id();
    // Set after firedOn: once the main thread reads true from this atomic, the plain thread id
    // written before it is visible too.
    fired = true;
  });
  auto cancelled = app.engine.Timers().Start(0.2, [&] { cancelledFired = true; });
  app.engine.Timers().Cancel(cancelled);
  // A frame is 1/60 s, so 29 frames stay just short of the 0.5 s timer and the 30th reaches it.
  // The cancelled 0.2 s timer would have been due long before.
  app.RunFrames(29);  // 0.483 s
  app.engine.Timers().Flush();
  EXPECT_FALSE(fired);
  app.RunFrames(1);
  // The callback runs on another thread, so the checks rely on this call to let a due timer finish
  // first.
  app.engine.Timers().Flush();
  EXPECT_TRUE(fired);
  EXPECT_FALSE(cancelledFired);
  EXPECT_NE(firedOn, std::this_thread::get_id());
}

TEST(Threads, WallClockTimerFires) {
  host::TimerService timers(false);
  std::atomic<int> fired{0};
  timers.Start(0.01, [&] { ++fired; });
  // Polls for at least a second in all (500 sleeps of 2 ms) but leaves as soon as the timer fires,
  // so a slow machine does not fail the test.
  for (int i = 0; i < 500 && fired == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(fired, 1);
}

TEST(Threads, FileWriterRunsOffTheMainThreadAndReportsBackOnIt) {
  HeadlessApp app;
  const auto file = app.platform.PersistentDataPath() / "note.txt";
  std::thread::id jobThread;
  std::vector<bool> results;
  app.engine.FileWorker().Post(
      [&] {
        jobThread = std::this_thread::get_id();
        std::ofstream(file) << "hello";
        return true;
      },
      [&](bool ok) { results.push_back(ok); });
  // The exception must not end the worker: it reaches this job's completion as false, after the
  // first job's true.
  app.engine.FileWorker().Post([]() -> bool { throw std::runtime_error("disk"); },
                               [&](bool ok) { results.push_back(ok); });
  app.engine.FileWorker().WaitIdle();
  EXPECT_TRUE(results.empty());  // completions wait for the main thread
  app.Step();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(Threads, FileWriterFinishesQueuedJobsWhenItStops) {
  host::MainThreadQueue queue;
  std::atomic<int> ran{0};
  {
    // The inner scope destroys the worker before ran is read. The queue and the counter are
    // declared outside it, so they outlive the jobs that use them.
    host::FileWorker worker(queue);
    for (int i = 0; i < 50; ++i) {
      worker.Post([&] {
        ++ran;
        return true;
      });
    }
  }
  EXPECT_EQ(ran, 50);
}

TEST(Threads, BackgroundJobsWaitForEveryJobAskedForNowAndStillAllRun) {
  host::MainThreadQueue queue;
  std::mutex order;
  std::vector<std::string> ran;
  auto note = [&](std::string what) {
    // what is copied because the parameter ends when note returns; order and ran are shared by
    // reference.
    return [&, what] {
      std::lock_guard lock(order);
      ran.push_back(what);
      return true;
    };
  };
  {
    host::FileWorker worker(queue);
    // Held busy until everything is queued, so the order is the queues', not the timing's.
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    worker.Post([started] {
      started.wait();
      return true;
    });
    worker.PostBackground(note("sheet 1"));
    worker.PostBackground(note("sheet 2"));
    worker.Post(note("config"));
    worker.Post(note("ads"));
    // Must come before WaitIdle, or the first job would never end and the wait would hang.
    go.set_value();
    worker.WaitIdle();
    // The sheets were posted first, yet both ordinary jobs overtake them; each queue keeps its own
    // order.
    EXPECT_EQ(ran, (std::vector<std::string>{"config", "ads", "sheet 1", "sheet 2"}));
    worker.PostBackground(note("sheet 3"));
  }  // stopping runs what is left in the background queue too
  EXPECT_EQ(ran.back(), "sheet 3");
}
