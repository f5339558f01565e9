#pragma once
// Clips from the app's resources by path (Engine::Service<AudioLibrary>()): the sounds the build
// makes (the reaction sounds under "Sounds/") and any sound file of the read-only data folder.
// Each is decoded once per engine and shared by every channel that plays it; a shared clip is
// for playing, and writing into it changes it for every holder.
//
// A large sound (a game's song) can be read ahead on the file worker (Preload): the worker reads
// and decodes it into a clip of its own, which is handed to the main thread whole, either by the
// worker's completion (next frame) or by a Load that comes first and waits for a decode already
// running. The worker touches nothing else of the library.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {

class AudioClip;
class Engine;

class AudioLibrary {
 public:
  explicit AudioLibrary(Engine& engine) : engine_(engine) {}

  /// The clip of the sound file at a resource path with its extension ("Sounds/boing.wav"),
  /// named after the file without its extension; null (logged once) when the file is missing
  /// or is not audio. A missing file is looked for again at the next call; a WAV path finds the
  /// MP3 of the same name where the bundle has that instead. A sound on its way from Preload is
  /// waited for when its decode has started, and else read here (its decode is then dropped).
  std::shared_ptr<AudioClip> Load(const std::string& path);

  /// Reads and decodes the sounds at `paths` on the engine's file worker, behind the files the app
  /// waits for, those not loaded yet nor on their way; a file not there (yet) is left for Load.
  void Preload(const std::vector<std::string>& paths);
  /// Sounds on their way from the worker.
  std::size_t Preloading() const { return preloading_.size(); }

 private:
  struct Read;
  std::filesystem::path SoundFile(const std::string& path) const;
  /// Keeps what a read gave for `path` (logged when it is no clip) and returns it.
  std::shared_ptr<AudioClip> Keep(const std::string& path, std::shared_ptr<AudioClip> clip,
                                  const std::string& error);

  Engine& engine_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<Read>> preloading_;
  std::set<std::string> missing_;
  /// Lets a decode that comes back after the library went know it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace host
