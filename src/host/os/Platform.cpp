/*
 * Finds a resource, file or folder, trying the resource folder before the data folder.
 */
#include "host/os/Platform.h"

namespace host {

std::filesystem::path FindResource(const Platform& platform,
                                   const std::filesystem::path& relative) {
  std::error_code ec;
  for (const std::filesystem::path& root : {platform.ResourcePath(), platform.DataPath()}) {
    // Joined to an empty root, the path would resolve against the working directory.
    if (root.empty()) continue;
    std::filesystem::path candidate = root / relative;
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace host
