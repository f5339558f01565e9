#pragma once
// The desktop's gallery and share sheet: photos go into the user's pictures folder, one folder per
// album; a shared picture is written as a PNG into "Mochi Shared" beside the albums, where the
// user picks it up to send it on. Every file is written atomically and reported in the log.

#include <filesystem>

#include "host/media/Gallery.h"
#include "host/os/GalleryDevice.h"

namespace platform::desktop {

/// The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures.
std::filesystem::path UserPicturesFolder();

class DesktopGallery : public host::GalleryDevice {
 public:
  explicit DesktopGallery(std::filesystem::path picturesFolder)
      : pictures_(std::move(picturesFolder)) {}

  /// Saves at once: `onDone` has the outcome before the call returns.
  void SaveImage(host::Engine& engine, std::span<const std::uint8_t> bytes,
                 const std::string& album, const std::string& fileName,
                 host::GallerySaveDone onDone) override;
  /// The store itself: the album's folder made and the file written, with its outcome (logged).
  host::GallerySaveResult SaveImage(std::span<const std::uint8_t> bytes, const std::string& album,
                                    const std::string& fileName);
  void ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                  std::function<void()> onDone) override;

  const std::filesystem::path& PicturesFolder() const { return pictures_; }
  std::filesystem::path SharedFolder() const { return pictures_ / "Mochi Shared"; }

 private:
  std::filesystem::path pictures_;
};

}  // namespace platform::desktop
