#pragma once
// Resources that reach a platform after the app has started: a browser page opens with only what
// the first screen draws, and the rest of the build's resources (each room's pictures and sounds)
// arrive in packages while it runs. Where every resource is on hand from the start (the desktop,
// headless) the platform has none (Platform::Packages() is null).

#include <string>

namespace host {

class ResourcePackages {
 public:
  virtual ~ResourcePackages() = default;
  /// Whether every resource that `scene` draws and plays has arrived. While not, the packages it
  /// waits for are fetched before any other.
  virtual bool SceneReady(const std::string& scene) = 0;
  /// How much of what `scene` waits for has arrived, from 0 to 1 (1 when it waits for nothing).
  virtual float SceneProgress(const std::string& scene) const = 0;
  /// How many packages have arrived so far: a change means new resource files are on hand.
  virtual int Arrived() const = 0;
};

}  // namespace host
