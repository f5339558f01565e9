/*
 * Writes pictures as files on a desktop and works out where the user's picture folder is. A save
 * makes the album folder, checks that it can be written to, picks a free name and writes, all
 * before the call returns. A share does its folder and file work in a job posted to the engine's
 * file worker, and a second callback then logs the outcome. Both routes report back through an
 * optional callback, on failure as well as success.
 */
#include "platform/desktop/DesktopGallery.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "host/core/Engine.h"
#include "host/io/Files.h"
#include "host/os/Log.h"
#include "host/os/OsDevice.h"
#include "host/thread/FileWorker.h"

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

fs::path Home() {
  // An unset, empty or relative HOME gives an empty path, which the callers take as having no
  // home.
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? fs::path(home) : fs::path();
}

/// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path.
fs::path PicturesFromUserDirs(const fs::path& file, const fs::path& home) {
  // A file that cannot be opened ends the loop at once, so it gives the same empty result as one
  // without the key.
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // The length check stops the key's own quote from passing as the closing one, which would make
    // the count in substr below wrap around.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Dropping the six characters of "$HOME/" leaves a relative rest; with a leading slash it
    // would replace `home` instead of extending it.
    if (value.rfind("$HOME/", 0) == 0 && !home.empty()) return home / value.substr(6);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

/// `name` in `folder`, or "stem (2).ext", "stem (3).ext" ... when taken: nothing is overwritten.
fs::path FreeName(const fs::path& folder, const std::string& name) {
  fs::path candidate = folder / name;
  const fs::path stem = fs::path(name).stem(), ext = fs::path(name).extension();
  for (int n = 2; fs::exists(candidate) && n < 10000; ++n) {
    candidate = folder / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());
  }
  return candidate;
}

bool IsPermissionError(const std::error_code& ec) {
  // A read-only file system counts as a refusal too, so SaveImage answers PermissionDenied for it,
  // not Failed.
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
         ec == std::errc::read_only_file_system;
}

}  // namespace

fs::path UserPicturesFolder() {
  const fs::path home = Home();
  fs::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    config = xdg;
  } else if (!home.empty()) {
    config = home / ".config";
  }
  if (!config.empty()) {
    if (fs::path found = PicturesFromUserDirs(config / "user-dirs.dirs", home); !found.empty())
      return found;
  }
  if (!home.empty()) return home / "Pictures";
  return fs::temp_directory_path() / "mochi-pictures";
}

host::GallerySaveResult DesktopGallery::SaveImage(std::span<const std::uint8_t> bytes,
                                                  const std::string& album,
                                                  const std::string& fileName) {
  const fs::path folder = pictures_ / album;
  std::error_code ec;
  // A folder that already exists is no error here, and failures land in `ec` instead of being
  // thrown.
  fs::create_directories(folder, ec);
  if (ec) {
    host::LogError("Gallery: cannot make the album folder " + folder.string() + ": " +
                   ec.message());
    return IsPermissionError(ec) ? host::GallerySaveResult::PermissionDenied
                                 : host::GallerySaveResult::Failed;
  }
  // An existing folder passes the step above even when it is write-protected; asking here tells a
  // refusal apart from a failed write.
  if (::access(folder.c_str(), W_OK) != 0) {
    host::LogError("Gallery: no permission to write into " + folder.string());
    return host::GallerySaveResult::PermissionDenied;
  }
  const fs::path file = FreeName(folder, fileName);
  std::string error;
  if (!host::Files::WriteAtomic(file, bytes, &error)) {
    host::LogError("Gallery: could not save " + file.string() + ": " + error);
    return host::GallerySaveResult::Failed;
  }
  host::Log("Gallery: photo saved to " + file.string());
  return host::GallerySaveResult::Saved;
}

void DesktopGallery::SaveImage(host::Engine&, std::span<const std::uint8_t> bytes,
                               const std::string& album, const std::string& fileName,
                               host::GallerySaveDone onDone) {
  const host::GallerySaveResult result = SaveImage(bytes, album, fileName);
  if (onDone) onDone(result);
}

void DesktopGallery::ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                                std::function<void()> onDone) {
  const host::LocalDateTime t = host::LocalNow();
  char name[64];
  std::snprintf(name, sizeof name, "Mochi_%04d%02d%02d_%02d%02d%02d.png", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  const fs::path folder = SharedFolder();
  // The job fills `file` and `error` and the completion callback reads them, so both closures
  // share ownership; sharing `bytes` spares copying the picture with the closure.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(png));
  auto file = std::make_shared<fs::path>();
  auto error = std::make_shared<std::string>();
  engine.FileWorker().Post(
      [folder, name = std::string(name), bytes, file, error] {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
          *error = ec.message();
          return false;
        }
        *file = FreeName(folder, name);
        return host::Files::WriteAtomic(*file, *bytes, error.get());
      },
      [folder, file, error, onDone = std::move(onDone)](bool ok) {
        if (ok) {
          host::Log("Share sheet: picture ready to share at " + file->string());
        } else {
          host::LogError("Share sheet: could not write the picture into " + folder.string() + ": " +
                         *error);
        }
        if (onDone) onDone();
      });
}

}  // namespace platform::desktop
