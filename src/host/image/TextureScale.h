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

}  // namespace host
