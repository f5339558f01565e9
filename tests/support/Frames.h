#pragma once
// Running frames until something holds: the one loop every test and benchmark waits with.

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"

namespace mochi::test {

/// How long RunUntil may go on: at most `frames` frames and, when `wallSeconds` is above zero,
/// that much wall-clock time (for what another thread makes true: a server, a sound device),
/// pausing `pause` between frames so that thread gets the core.
struct RunLimit {
  long frames = std::numeric_limits<long>::max();
  double wallSeconds = 0.0;
  std::chrono::milliseconds pause{0};
};

/// Runs `frame` and then asks `done`, until `done` holds (true) or the limit is reached (false).
/// At least one frame runs: what a test waits for often begins only at the end of a frame.
inline bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                     RunLimit limit) {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(limit.wallSeconds);
  for (long n = 0; n < limit.frames; ++n) {
    if (limit.wallSeconds > 0.0 && std::chrono::steady_clock::now() > end) break;
    frame();
    if (done()) return true;
    if (limit.pause.count() > 0) std::this_thread::sleep_for(limit.pause);
  }
  return false;
}

/// Frames of 1/`fps` until `done` holds or `seconds` of engine time have passed.
inline bool RunUntil(platform::headless::HeadlessApp& app, const std::function<bool()>& done,
                     double seconds, double fps = 60.0) {
  return RunUntil([&] { app.Step(1.0 / fps); }, done,
                  {.frames = std::lround(std::ceil(seconds * fps - 1e-6))});
}

/// Frames of 1/60 s, a millisecond apart, until `done` holds or `wallSeconds` of wall-clock time
/// have passed: for what another thread answers (a loopback server).
inline bool WaitUntil(platform::headless::HeadlessApp& app, const std::function<bool()>& done,
                      double wallSeconds = 10.0) {
  return RunUntil([&] { app.Step(); }, done,
                  {.wallSeconds = wallSeconds, .pause = std::chrono::milliseconds(1)});
}

}  // namespace mochi::test
