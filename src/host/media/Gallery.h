#pragma once
// The device's photo gallery and the system's share sheet, as the app sees them. Each platform
// supplies a `GalleryDevice`; the app calls `Gallery`, which checks names and logs outcomes.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/os/GalleryDevice.h"

namespace host {

class Engine;
class Texture;

class Gallery {
 public:
  /// Saves `bytes` into `album` as `fileName` on the platform of `engine`; `onDone` (may be
  /// empty) gets the outcome once on the main thread: before Save returns where the platform
  /// stores at once (desktop, headless), in a later frame where the user has a say (the web's
  /// share sheet, which they may close: Cancelled). Names that are not plain file names, and a
  /// platform without a gallery, give Failed at once (logged).
  static void Save(Engine& engine, std::span<const std::uint8_t> bytes, const std::string& album,
                   const std::string& fileName, GallerySaveDone onDone = {});
  /// Encodes `image` to PNG off the main thread (the file worker of `engine`) and hands it to the
  /// share sheet; `onDone` (may be empty) runs once on the main thread when sharing has ended or
  /// could not start.
  static void Share(Engine& engine, std::shared_ptr<const Texture> image,
                    std::function<void()> onDone = {});
};

}  // namespace host
