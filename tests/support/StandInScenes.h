#pragma once
// Stand-ins for the scenes a room's road leads to ("AdsScene", "TalkingScene"), so a test can
// follow a room's way out without building those scenes.

#include <functional>
#include <initializer_list>
#include <string>

#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"

namespace mochi::test {

/// Registers each name as a scene holding one object of that name; `build`, when given, adds what
/// the test needs to each (a main camera, a flag that the scene was reached).
inline void RegisterStandInScenes(host::SceneManager& scenes,
                                  std::initializer_list<const char*> names = {scenes::kAds,
                                                                              scenes::kHome},
                                  std::function<void(host::Engine&)> build = {}) {
  for (const char* name : names) {
    scenes.Register(name, [name = std::string(name), build](host::Engine& engine) {
      engine.CreateObject(name);
      if (build) build(engine);
    });
  }
}

}  // namespace mochi::test
