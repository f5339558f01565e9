/*
 * Turns timed waits into conditions polled against the current engine's clock, with the deadline
 * fixed at the co_await.
 */
#include "host/core/Task.h"

#include "host/core/Engine.h"

namespace host {

Task::Suspend Task::promise_type::await_transform(WaitSeconds w) {
  Clock& clock = Engine::Current().Clock();
  // At time 2.0, waiting 0.5 seconds gives a deadline of 2.5.
  const double until = static_cast<double>(clock.Time()) + w.seconds;
  return {this, [&clock, until] { return clock.Time() >= until; }};
}

Task::Suspend Task::promise_type::await_transform(WaitSecondsRealtime w) {
  Clock& clock = Engine::Current().Clock();
  const double until = clock.UnscaledTimeDouble() + w.seconds;
  return {this, [&clock, until] { return clock.UnscaledTimeDouble() >= until; }};
}

}  // namespace host
