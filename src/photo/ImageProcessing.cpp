#include "photo/ImageProcessing.h"

#include <string>

#include "host/core/Engine.h"
#include "host/image/Texture.h"
#include "host/os/Log.h"
#include "host/os/OsDevice.h"
#include "host/world/Camera.h"

namespace mochi::ImageProcessing {

std::shared_ptr<host::Texture> ImagePhoto(host::Camera& camera, int rotation) {
  const host::ScreenInfo screen = camera.GetEngine().Os().Screen();
  // The off-screen target replaces the screen for this one drawing only; the camera draws on the
  // screen again from the next frame.
  std::shared_ptr<host::Texture> image =
      camera.RenderToTexture({screen.width, screen.height}, host::PixelFormat::RGB8);
  if (!image) {
    host::LogError("ImagePhoto: the camera '" + camera.Name() + "' could not be drawn off screen");
    return nullptr;
  }
  return RotateTextureIfWeNeed(std::move(image), rotation);
}

std::shared_ptr<host::Texture> RotateTextureIfWeNeed(std::shared_ptr<host::Texture> originalTexture,
                                                     int rotation) {
  if (!originalTexture || rotation == 0) return originalTexture;
  if (rotation != 90 && rotation != -90 && rotation != 180) {
    host::LogError("RotateTextureIfWeNeed: " + std::to_string(rotation) +
                   " is no quarter or half turn; the picture stays as it is");
    return originalTexture;
  }
  const host::Texture& source = *originalTexture;
  const int w = source.Width();
  const int h = source.Height();
  const bool quarter = rotation != 180;
  auto turned = host::Texture::Create(quarter ? h : w, quarter ? w : h, host::PixelFormat::RGBA8);
  if (!turned) return originalTexture;
  // Rows run top to bottom here. For the destination pixel (x, y) of a clockwise quarter turn the
  // source's left column becomes the top row: the source pixel is (y, h − 1 − x); counter-clockwise
  // the source's top row becomes the left column: (w − 1 − y, x).
  const int channels = source.Channels();
  const std::uint8_t* in = source.Pixels().data();
  std::uint8_t* out = turned->Pixels().data();
  const int outWidth = turned->Width();
  const int outHeight = turned->Height();
  for (int y = 0; y < outHeight; ++y) {
    for (int x = 0; x < outWidth; ++x) {
      int sx = 0;
      int sy = 0;
      if (rotation == 90) {
        sx = y;
        sy = h - 1 - x;
      } else if (rotation == -90) {
        sx = w - 1 - y;
        sy = x;
      } else {
        sx = w - 1 - x;
        sy = h - 1 - y;
      }
      const std::uint8_t* p = in + (static_cast<std::size_t>(sy) * w + sx) * channels;
      std::uint8_t* q = out + (static_cast<std::size_t>(y) * outWidth + x) * 4;
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
      q[3] = channels == 4 ? p[3] : 255;
    }
  }
  turned->MarkChanged();
  return turned;
}

}  // namespace mochi::ImageProcessing
