#pragma once
// Stateless picture helpers shared by the photo booth and the postcards: a camera drawn once into
// an off-screen picture of the screen's size, and quarter and half turns of a picture.

#include <memory>

#include "host/core/fwd.h"

namespace mochi::ImageProcessing {

/// Draws `camera` (its world pictures and the canvases it draws, never the overlay canvases) into
/// an off-screen picture of the screen's size, then turns it by `rotation` degrees (see
/// RotateTextureIfWeNeed). Null (logged) where the platform draws nothing.
std::shared_ptr<host::Texture> ImagePhoto(host::Camera& camera, int rotation);

/// `originalTexture` turned: 0 gives it back unchanged; 90 a quarter turn clockwise and −90 a
/// quarter turn counter-clockwise (a new h × w picture); 180 a half turn (a new w × h picture).
/// New pictures are RGBA. Any other angle is logged and gives the picture back unchanged.
std::shared_ptr<host::Texture> RotateTextureIfWeNeed(std::shared_ptr<host::Texture> originalTexture,
                                                     int rotation);

}  // namespace mochi::ImageProcessing
