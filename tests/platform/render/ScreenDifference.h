#pragma once
// How far apart two screens read back from the renderer are.

#include <glm/glm.hpp>

#include <algorithm>

#include "host/image/Texture.h"

namespace mochi::test {

/// The largest difference of a red, green or blue level between two pictures of one size.
inline int WorstColourDifference(const host::Texture& a, const host::Texture& b) {
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const glm::ivec4 d = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y)));
      worst = std::max({worst, d.r, d.g, d.b});
    }
  }
  return worst;
}

}  // namespace mochi::test
