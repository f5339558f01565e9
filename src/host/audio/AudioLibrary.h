#pragma once
// Clips from the app's resources by path (Engine::Service<AudioLibrary>()): the sounds the build
// makes (the reaction sounds under "Sounds/") and any sound file of the read-only data folder.
// Each is decoded once per engine and shared by every channel that plays it; a shared clip is
// for playing, and writing into it changes it for every holder.

#include <map>
#include <memory>
#include <string>

namespace host {

class AudioClip;
class Engine;

class AudioLibrary {
 public:
  explicit AudioLibrary(Engine& engine) : engine_(engine) {}

  /// The clip of the sound file at a resource path with its extension ("Sounds/boing.wav"),
  /// named after the file without its extension; null (logged once) when the file is missing
  /// or is not audio.
  std::shared_ptr<AudioClip> Load(const std::string& path);

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace host
