/*
 * Finds a sound in the resources, reads the whole file, decodes it with the format detected from
 * its bytes, and remembers the result by path. Later calls for the same path are answered from the
 * map without touching the disk.
 */
#include "host/audio/AudioLibrary.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/ResourceFile.h"

namespace host {

std::shared_ptr<AudioClip> AudioLibrary::Load(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  // The entry is made before anything can fail, so a missing or undecodable file stays in the map
  // as null and is neither retried nor logged again. The reference stays valid because map nodes
  // do not move.
  std::shared_ptr<AudioClip>& clip = clips_[path];
  const std::filesystem::path file = ResourceFile(engine_.Platform(), path);
  if (file.empty()) {
    LogError("Sound " + path + " not found in the resources");
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  std::string error;
  clip =
      DecodeAudio(bytes, AudioType::Unknown, std::filesystem::path(path).stem().string(), &error);
  if (!clip) LogError("Sound " + path + " could not be decoded: " + error);
  return clip;
}

}  // namespace host
