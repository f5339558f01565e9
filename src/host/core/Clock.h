#pragma once
// The engine clock. Times are seconds since the app started; the app reads them in single
// precision, the clock keeps them in double so that long runs do not drift.

#include <cstdint>

namespace host {

class Clock {
 public:
  /// Scaled seconds since start.
  float Time() const { return static_cast<float>(time_); }
  /// Scaled duration of the current frame.
  float DeltaTime() const { return static_cast<float>(delta_); }
  float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double UnscaledTimeDouble() const { return unscaledTime_; }
  float TimeScale() const { return static_cast<float>(scale_); }
  void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  /// Frames begun since start; the first frame is number 1.
  std::uint64_t FrameCount() const { return frames_; }

  /// Starts a frame of `seconds` of real time.
  void Advance(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    unscaledDelta_ = seconds;
    unscaledTime_ += seconds;
    delta_ = seconds * scale_;
    time_ += delta_;
    ++frames_;
  }

 private:
  double time_ = 0.0;
  double delta_ = 0.0;
  double unscaledTime_ = 0.0;
  double unscaledDelta_ = 0.0;
  double scale_ = 1.0;
  std::uint64_t frames_ = 0;
};

}  // namespace host
