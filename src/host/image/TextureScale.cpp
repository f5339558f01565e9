/*
 * Resamples a picture by area averaging: each output pixel sums the source pixels under its box,
 * weighted by covered area and alpha, and the sums are then divided back into one colour, laid
 * over the background if there is one, and rounded.
 */
#include "host/image/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host {

std::shared_ptr<Texture> ScaleTexture(const Texture& source, glm::ivec2 size, glm::vec4 background) {
  const int sw = source.Width(), sh = source.Height();
  if (sw <= 0 || sh <= 0 || size.x < 1 || size.y < 1) return nullptr;
  auto out = Texture::Create(size.x, size.y, PixelFormat::RGBA8);
  // Source pixels per output pixel. From 3 wide to 2 this is 1.5, so output 0 takes source 0 with
  // weight 1 and source 1 with weight 0.5.
  const double fx = static_cast<double>(sw) / size.x, fy = static_cast<double>(sh) / size.y;
  auto span = [](double from, double to, int limit, auto&& each) {
    // Source pixels under [from, to), each with the length of it covered.
    const int last = std::min(limit, static_cast<int>(std::ceil(to)));
    for (int i = static_cast<int>(from); i < last; ++i) {
      const double w = std::min<double>(i + 1, to) - std::max<double>(i, from);
      if (w > 0.0) each(i, w);
    }
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      glm::dvec3 colour(0.0);
      double alpha = 0.0, area = 0.0;
      span(y * fy, (y + 1) * fy, sh, [&](int sy, double wy) {
        span(x * fx, (x + 1) * fx, sw, [&](int sx, double wx) {
          const glm::u8vec4 p = source.At(sx, sy);
          const double w = wx * wy, a = p.a / 255.0;
          colour += glm::dvec3(p.r, p.g, p.b) * (a * w);
          alpha += a * w;
          area += w;
        });
      });
      // Dividing by the summed alpha undoes the weighting; a wholly transparent box has no colour
      // to recover and becomes black.
      glm::dvec3 rgb = alpha > 0.0 ? colour / alpha : glm::dvec3(0.0);
      double a = area > 0.0 ? alpha / area : 0.0;
      if (background.a > 0.0f) {
        // The background's alpha only switches it on: 0.1 covers as fully as 1.
        rgb = rgb * a + glm::dvec3(background) * 255.0 * (1.0 - a);
        a = 1.0;
      }
      rgb = glm::clamp(glm::round(rgb), 0.0, 255.0);
      out->Set(x, y, glm::u8vec4(static_cast<std::uint8_t>(rgb.r), static_cast<std::uint8_t>(rgb.g),
                                 static_cast<std::uint8_t>(rgb.b),
                                 static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0))));
    }
  }
  return out;
}

}  // namespace host
