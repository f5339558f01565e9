#pragma once
// The platform's photo gallery and share sheet as the engine sees them. The app never calls
// these: it uses host::Gallery.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace host {

class Engine;

enum class GallerySaveResult {
  Saved,
  Cancelled,         // the user closed the platform's sheet without saving; nothing was written
  PermissionDenied,  // the user (or the system) refused storage access; nothing was written
  Failed,            // nothing was written for another reason (logged)
};

/// What a save came to: called exactly once, on the main thread.
using GallerySaveDone = std::function<void(GallerySaveResult)>;

/// Platform side of the gallery and the share sheet.
class GalleryDevice {
 public:
  virtual ~GalleryDevice() = default;
  /// Stores encoded image bytes as `fileName` in the album `album` (both plain file names; the
  /// bytes are taken before the call returns) and tells `onDone` the outcome: before returning
  /// where the store is done at once, in a later frame where the user has a say in it (a sheet
  /// they may close without saving).
  virtual void SaveImage(Engine& engine, std::span<const std::uint8_t> bytes,
                         const std::string& album, const std::string& fileName,
                         GallerySaveDone onDone) = 0;
  /// Hands a PNG image to the share sheet. `onDone` is called exactly once, on the main thread,
  /// when sharing has ended, whatever its outcome.
  virtual void ShareImage(Engine& engine, std::vector<std::uint8_t> png,
                          std::function<void()> onDone) = 0;
};

}  // namespace host
