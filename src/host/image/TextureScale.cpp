/*
 * Resizes a texture by area averaging, in two separate routines. Both map each output pixel back
 * to a rectangle of the source, sum the pixels under it weighted by covered area and alpha, then
 * divide the colour by the summed alpha. ScaleTexture takes a target size, sums in doubles and can
 * lay a background under the result; ScaledCopy takes a scale and sums in single floats. Both fill
 * a new RGBA8 texture and return null when Texture::Create refuses the size.
 */
#include "host/image/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace host {

std::shared_ptr<Texture> ScaleTexture(const Texture& source, glm::ivec2 size,
                                      glm::vec4 background) {
  const int sw = source.Width(), sh = source.Height();
  if (sw <= 0 || sh <= 0 || size.x < 1 || size.y < 1) return nullptr;
  auto out = Texture::Create(size.x, size.y, PixelFormat::RGBA8);
  if (!out) return nullptr;
  const double fx = static_cast<double>(sw) / size.x, fy = static_cast<double>(sh) / size.y;
  // Source pixels under [from, to), each with the length of it covered; worked out once per
  // output column and row.
  struct Span {
    int index;
    double weight;
  };
  // With 3 source pixels for 2 outputs the step is 1.5: output 0 gets pixel 0 with weight 1 and
  // pixel 1 with 0.5, output 1 gets pixel 1 with 0.5 and pixel 2 with 1.
  auto spans = [](int count, double step, int limit) {
    std::vector<std::vector<Span>> all(static_cast<std::size_t>(count));
    for (int o = 0; o < count; ++o) {
      const double from = o * step, to = (o + 1) * step;
      // Rounding can push `to` just past the last source pixel; the limit keeps the index inside
      // the image.
      const int last = std::min(limit, static_cast<int>(std::ceil(to)));
      for (int i = static_cast<int>(from); i < last; ++i) {
        const double w = std::min<double>(i + 1, to) - std::max<double>(i, from);
        if (w > 0.0) all[static_cast<std::size_t>(o)].push_back({i, w});
      }
    }
    return all;
  };
  const auto columns = spans(size.x, fx, sw), rows = spans(size.y, fy, sh);
  const int ch = source.Channels();
  const bool hasAlpha = source.Format() == PixelFormat::RGBA8;
  const std::uint8_t* in = source.Pixels().data();
  std::uint8_t* o = out->Pixels().data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      double r = 0.0, g = 0.0, b = 0.0, alpha = 0.0, area = 0.0;
      for (const Span& sy : rows[static_cast<std::size_t>(y)]) {
        const std::uint8_t* line = in + static_cast<std::size_t>(sy.index) * sw * ch;
        for (const Span& sx : columns[static_cast<std::size_t>(x)]) {
          const std::uint8_t* p = line + static_cast<std::size_t>(sx.index) * ch;
          const double w = sx.weight * sy.weight, a = (hasAlpha ? p[3] : 255) / 255.0;
          r += p[0] * (a * w);
          g += p[1] * (a * w);
          b += p[2] * (a * w);
          alpha += a * w;
          area += w;
        }
      }
      // Dividing by the summed alpha undoes the weighting: an opaque red pixel and a transparent
      // one in equal parts keep red at 255, with alpha 0.5 stored as 128. Where everything is
      // transparent the division would be by zero, so the colour is black.
      glm::dvec3 rgb = alpha > 0.0 ? glm::dvec3(r, g, b) / alpha : glm::dvec3(0.0);
      double a = area > 0.0 ? alpha / area : 0.0;
      // The background's alpha is only a switch, not a weight: any value above zero fills in the
      // whole uncovered part. Its colour is in 0..1, hence the factor 255.
      if (background.a > 0.0f) {
        rgb = rgb * a + glm::dvec3(background) * 255.0 * (1.0 - a);
        a = 1.0;
      }
      rgb = glm::clamp(glm::round(rgb), 0.0, 255.0);
      std::uint8_t* d = o + (static_cast<std::size_t>(y) * size.x + x) * 4;
      d[0] = static_cast<std::uint8_t>(rgb.r);
      d[1] = static_cast<std::uint8_t>(rgb.g);
      d[2] = static_cast<std::uint8_t>(rgb.b);
      d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
    }
  }
  return out;
}

std::shared_ptr<Texture> ScaledCopy(const Texture& source, float scale) {
  // The key is compared, not the float, so 1.0002 counts as 1 too.
  if (ScaleKey(scale) == 1000) return nullptr;
  const int w = source.Width(), h = source.Height();
  const glm::ivec2 size = source.ScaledSize(scale);
  const int ow = size.x, oh = size.y;
  auto out = Texture::Create(ow, oh, PixelFormat::RGBA8);
  if (!out) return nullptr;
  const bool alpha = source.Format() == PixelFormat::RGBA8;
  const int ch = source.Channels();
  const std::uint8_t* p = source.Pixels().data();
  std::uint8_t* o = out->Pixels().data();
  // Area filter on premultiplied colour in single floats, in the order the software renderer's
  // own pre-scaling sums, so a copy made here draws exactly as one made there.
  const float sx = static_cast<float>(w) / ow, sy = static_cast<float>(h) / oh;
  for (int oy = 0; oy < oh; ++oy) {
    const float fy0 = oy * sy, fy1 = fy0 + sy;
    for (int ox = 0; ox < ow; ++ox) {
      const float fx0 = ox * sx, fx1 = fx0 + sx;
      float acc[4] = {0, 0, 0, 0}, area = 0.0f;
      for (int y = static_cast<int>(fy0); y < std::min(h, static_cast<int>(std::ceil(fy1))); ++y) {
        const float wy = std::min(fy1, y + 1.0f) - std::max(fy0, static_cast<float>(y));
        for (int x = static_cast<int>(fx0); x < std::min(w, static_cast<int>(std::ceil(fx1)));
             ++x) {
          const float wx = std::min(fx1, x + 1.0f) - std::max(fx0, static_cast<float>(x));
          const float wgt = wx * wy;
          const std::uint8_t* s = p + (static_cast<std::size_t>(y) * w + x) * ch;
          const float a = alpha ? s[3] / 255.0f : 1.0f;
          acc[0] += s[0] * a * wgt;
          acc[1] += s[1] * a * wgt;
          acc[2] += s[2] * a * wgt;
          acc[3] += a * wgt;
          area += wgt;
        }
      }
      std::uint8_t* d = o + (static_cast<std::size_t>(oy) * ow + ox) * 4;
      // A fully transparent pixel is skipped: its colour would be divided by zero, and the new
      // texture already holds zeros there.
      if (area > 0.0f && acc[3] > 0.0f) {
        auto c = [&](float v) {
          // The cast truncates, so 0.5 is added to round; after the clamp the sum is at most
          // 255.5, which still fits a byte.
          return static_cast<std::uint8_t>(std::clamp(v / acc[3], 0.0f, 255.0f) + 0.5f);
        };
        d[0] = c(acc[0]);
        d[1] = c(acc[1]);
        d[2] = c(acc[2]);
        d[3] = static_cast<std::uint8_t>(acc[3] / area * 255.0f + 0.5f);
      }
    }
  }
  return out;
}

}  // namespace host
