#pragma once
// The adaptive smart banner's height, in one place: 90 points on screens taller than 720 points,
// 50 on those taller than 400, else 32; points to pixels by dpi / 160, rounded half to even.

#include "host/os/OsDevice.h"

namespace mochi {

int SmartBannerHeightPixels(const host::ScreenInfo& screen);

}  // namespace mochi
