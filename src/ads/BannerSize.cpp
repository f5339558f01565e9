#include "ads/BannerSize.h"

#include <cmath>

namespace mochi {

int SmartBannerHeightPixels(const host::ScreenInfo& screen) {
  const float density = screen.dpi / 160.0f;
  const float points = static_cast<float>(screen.height) / density;
  const float size = points > 720.0f ? 90.0f : points > 400.0f ? 50.0f : 32.0f;
  return static_cast<int>(std::nearbyint(size * density));  // the default mode: half to even
}

}  // namespace mochi
