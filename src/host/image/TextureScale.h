#pragma once
// Resampling a picture to another size once, so that a renderer copies it each frame instead of
// scaling it: area averaging (each output pixel the mean of the source area it covers), with
// colours weighted by their alpha so transparent edges do not darken.

#include <memory>

#include <glm/glm.hpp>

#include "host/image/Texture.h"

namespace host {

/// `source` at `size` pixels (RGBA8); null for an empty source or a size below 1 × 1.
/// `background`, when its alpha is above zero, is laid under the result, which is then opaque.
std::shared_ptr<Texture> ScaleTexture(const Texture& source, glm::ivec2 size,
                                      glm::vec4 background = glm::vec4(0.0f));

/// `source` resampled by `scale` to `source.ScaledSize(scale)` (RGBA8, transparent pixels
/// black), pixel for pixel what the renderer's own pre-scaling makes, so it can be made on a
/// worker and kept with `Texture::KeepScaledCopy`. Null for a scale of 1 (nothing to resample).
std::shared_ptr<Texture> ScaledCopy(const Texture& source, float scale);

}  // namespace host
