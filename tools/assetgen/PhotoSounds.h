#pragma once
// The photo booth's shutter sound, synthesised by the asset generator at build time into the
// resources ("Sounds/photo_shutter.wav").

#include <vector>

namespace assetgen {

/// A bright click as the shutter opens, a softer clack as it closes 90 ms later (each a burst of
/// noise over a short falling tone), then a tiny toy "ting"; mono at `rate` Hz, within ±1.
std::vector<float> PhotoShutter(int rate);

}  // namespace assetgen
