/*
 * Searches the same two folders as FindResource, but accepts only regular files.
 */
#include "host/os/ResourceFile.h"

#include "host/os/Platform.h"

namespace host {

std::filesystem::path ResourceFile(const Platform& platform, const std::string& relative) {
  std::error_code ec;
  for (const std::filesystem::path& root : {platform.ResourcePath(), platform.DataPath()}) {
    if (root.empty()) continue;
    std::filesystem::path candidate = root / relative;
    // Passing ec makes a failed check count as not found instead of throwing.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace host
