#pragma once
// Clips from the app's resources by path (Engine::Service<AudioLibrary>()): the sounds the build
// makes (the reaction sounds under "Sounds/") and any sound file of the read-only data folder.
// Each is decoded once per engine and shared by every channel that plays it; a shared clip is
// for playing, and writing into it changes it for every holder.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace host {

class AudioClip;
class Engine;

class AudioLibrary {
 public:
  explicit AudioLibrary(Engine& engine) : engine_(engine) {}

  /// The clip of the sound file at a resource path with its extension ("Sounds/boing.wav"),
  /// named after the file without its extension; null (logged once) when the file is missing
  /// or is not audio. A missing file is looked for again at the next call; a WAV path finds the
  /// MP3 of the same name where the bundle has that instead.
  std::shared_ptr<AudioClip> Load(const std::string& path);

 private:
  std::filesystem::path SoundFile(const std::string& path) const;

  Engine& engine_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::set<std::string> missing_;
};

}  // namespace host
