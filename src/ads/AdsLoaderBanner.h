#pragma once
// Plugs the advertising loader into core's banner seam (core/geometry/AdsBanner.h), so the
// screen resize, the scene curtain and the banner-aware controllers reach the loader's banner.

#include "host/core/fwd.h"

namespace mochi {

/// From now on AdsBanner::Of(engine) is the engine's advertising loader (created on first use).
void UseAdsLoaderBanner(host::Engine& engine);

}  // namespace mochi
