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

std::filesystem::path AudioLibrary::SoundFile(const std::string& path) const {
  std::filesystem::path file = ResourceFile(engine_.Platform(), path);
  if (!file.empty()) return file;
  // A bundle that carries its sounds compressed (the browser page's) has "boing.mp3" where the
  // app asks for "boing.wav".
  std::filesystem::path mp3 = path;
  if (mp3.extension() != ".wav") return {};
  mp3.replace_extension(".mp3");
  return ResourceFile(engine_.Platform(), mp3.generic_string());
}

std::shared_ptr<AudioClip> AudioLibrary::Load(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  const std::filesystem::path file = SoundFile(path);
  if (file.empty()) {
    // Not kept: a sound whose package has not arrived yet is read once it has.
    if (missing_.insert(path).second) LogError("Sound " + path + " not found in the resources");
    return nullptr;
  }
  std::shared_ptr<AudioClip>& clip = clips_[path];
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
