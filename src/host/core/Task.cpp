/*
 * Turns a timed wait into a condition the engine can poll: co_await reads the clock once, adds the
 * seconds and keeps the resulting end time, and each later check compares the clock with it.
 */
#include "host/core/Task.h"

#include <cassert>

#include "host/core/Clock.h"
#include "host/os/Log.h"

namespace host {

namespace {

/// The clock of a sequence's waits; null (asserted, logged) when it was resumed without one.
Clock* ClockOf(Task::promise_type& promise) {
  assert(promise.clock && "a step sequence is resumed before Task::RunOn");
  if (!promise.clock) LogError("Step sequence: a wait without a clock ends at once");
  return promise.clock;
}

}  // namespace

Task::Suspend Task::promise_type::await_transform(WaitSeconds w) {
  Clock* clock = ClockOf(*this);
  if (!clock) return {this, [] { return true; }};
  // Worked in double: at time 2.0 a wait of 0.5 ends at the first check that reads 2.5 or more.
  const double until = static_cast<double>(clock->Time()) + w.seconds;
  return {this, [clock, until] { return clock->Time() >= until; }};
}

Task::Suspend Task::promise_type::await_transform(WaitSecondsRealtime w) {
  Clock* clock = ClockOf(*this);
  if (!clock) return {this, [] { return true; }};
  const double until = clock->UnscaledTimeDouble() + w.seconds;
  return {this, [clock, until] { return clock->UnscaledTimeDouble() >= until; }};
}

}  // namespace host
