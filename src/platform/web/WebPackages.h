#pragma once
// The page's resource packages (shell/mochi-packages.js): the bundle opens with what the splash
// draws (the first screen), and every other resource of the build arrives in a package of its
// own after the first frame, the home scene's first, then each room's; a room asked for before
// its package has arrived is fetched before the rest. This is the engine's view of them: which
// scenes have all they need, how far the home scene's packages are, how many have arrived.

#include <string>

#include "host/os/ResourcePackages.h"

namespace platform::web {

class WebPackages : public host::ResourcePackages {
 public:
  bool SceneReady(const std::string& scene) override;
  float SceneProgress(const std::string& scene) const override;
  int Arrived() const override;
  /// Starts the fetches (after the first frame, so that the first screen waits for none of them).
  static void Start();
};

}  // namespace platform::web
