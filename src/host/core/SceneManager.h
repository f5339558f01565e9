#pragma once
// Scenes by name. A scene is a builder function that creates the scene's objects in code.
// Loading takes effect at the end of the frame: the old scene's objects are destroyed, then the
// builder runs, and the new components start before that frame is drawn (they update from the
// next frame on). A scene whose pictures and sounds have not arrived yet (Platform::Packages(), a
// browser page's) is switched to once they have.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

/// An asynchronous scene load, polled once per frame. Progress reaches 0.9 when the scene is
/// ready; it is switched to at the end of the first frame that finds `allowSceneActivation`.
class SceneLoad {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  bool allowSceneActivation = true;
  const std::string& SceneName() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  /// The engine whose scenes these are: what a scene registration sets up its services on.
  Engine& Owner() const { return engine_; }
  void Register(std::string name, SceneBuilder builder);
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  /// The registered scene names, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
  }
  /// What the scene `name` reads ahead when a change toward it begins (large sounds, on the file
  /// worker), so that its builder finds them ready instead of reading them in its first frame.
  void RegisterReadAhead(const std::string& name, SceneBuilder readAhead);
  /// Starts the read-ahead of `name`, if it has one: where a change toward it begins (a room's
  /// button, before its curtain closes). Called again, it is for the read-ahead to skip what is
  /// loaded or on its way.
  void ReadAhead(const std::string& name);
  /// Asks for `name` at the end of this frame. An unknown name is logged and changes nothing.
  bool LoadScene(const std::string& name);
  /// Starts an asynchronous load; null (with a logged error) for an unknown name.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& ActiveSceneName() const { return active_; }

  /// Engine only: advances asynchronous loads and performs the change asked for this frame.
  void EndOfFrame();

 private:
  void Switch(const std::string& name);
  /// Whether the platform holds every resource of `name` (logs once when it must wait).
  bool ResourcesReady(const std::string& name);

  Engine& engine_;
  std::map<std::string, SceneBuilder> builders_;
  std::map<std::string, SceneBuilder> readAheads_;
  std::string active_;
  std::string requested_;
  std::shared_ptr<SceneLoad> async_;
  std::string waitingFor_;
};

}  // namespace host
