/*
 * Puts checks and logging in front of the platform's gallery device, which does the actual saving
 * and sharing. Both entry points wrap the caller's callback so that an empty one is harmless, then
 * fetch the device from the engine. Saving passes the bytes on as they are, whereas sharing
 * encodes the texture to PNG first and reaches the device from the encoder's callback.
 */
#include "host/media/Gallery.h"

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/io/Files.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/thread/MainThreadQueue.h"

namespace host {

void Gallery::Save(Engine& engine, std::span<const std::uint8_t> bytes, const std::string& album,
                   const std::string& fileName, GallerySaveDone onDone) {
  auto done = [onDone = std::move(onDone)](GallerySaveResult result) {
    if (onDone) onDone(result);
  };
  if (!Files::IsPlainFileName(album) || !Files::IsPlainFileName(fileName)) {
    LogError("Gallery: refused to save '" + fileName + "' in album '" + album +
             "': not plain file names");
    done(GallerySaveResult::Failed);
    return;
  }
  GalleryDevice* device = engine.Platform().Gallery();
  if (!device) {
    LogError("Gallery: this platform has no gallery; '" + fileName + "' was not saved");
    done(GallerySaveResult::Failed);
    return;
  }
  device->SaveImage(engine, bytes, album, fileName, std::move(done));
}

void Gallery::Share(Engine& engine, std::shared_ptr<const Texture> image,
                    std::function<void()> onDone) {
  auto done = [onDone = std::move(onDone)] {
    if (onDone) onDone();
  };
  GalleryDevice* device = engine.Platform().Gallery();
  if (!device || !image) {
    LogError(device ? "Share sheet: no image to share" : "Share sheet: this platform has none");
    // Queued rather than called, so the callback does not run inside Share; Save, by contrast,
    // reports its early failures before returning.
    engine.MainThread().Post(done);
    return;
  }
  EncodePngOnWorker(engine.FileWorker(), std::move(image), [&engine, device, done](Bytes png) {
    if (png.empty()) {
      LogError("Share sheet: the image could not be encoded; nothing shared");
      done();
      return;
    }
    device->ShareImage(engine, std::move(png), done);
  });
}

}  // namespace host
