#pragma once
// Frame stepping against wall-clock events (a server on another thread).

#include <chrono>
#include <functional>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"

namespace mochi::test {

/// Steps frames until `done` answers true or `seconds` of wall-clock time have passed; returns
/// whether `done` held.
inline bool StepUntil(platform::headless::HeadlessApp& app, const std::function<bool()>& done,
                      double seconds = 10.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace mochi::test
