#include "platform/desktop/MotionPacer.h"

namespace platform::desktop {

bool MotionPacer::DrawMove(float distance, double now) const {
  if (now - used_ < kUsedFor) return true;
  // Frames come a display's period apart, give or take: a quarter of a 60 Hz frame of slack
  // keeps every other frame from being missed by a hair.
  constexpr double kSlack = 1.0 / 240.0;
  const double since = now - presented_ + kSlack;
  if (since < kShortest) return false;
  return distance >= kStep || (distance >= 1.0f && since >= kPixelAfter) || since >= kLongest;
}

}  // namespace platform::desktop
