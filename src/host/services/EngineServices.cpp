// The scene services every engine starts with. This file stands above the domain folders: the
// engine (core) may not name render, ui or physics, so it declares StartServices and this file,
// which may include every folder, defines it. Components register with these services as they
// are enabled; the other services are made on first use (Engine::Service).

#include "host/animation/internal/AnimatorSystem.h"
#include "host/core/Engine.h"
#include "host/physics/Physics.h"
#include "host/physics/Physics2D.h"
#include "host/render/RenderSystem.h"
#include "host/ui/PointerRouter.h"

namespace host {

void Engine::StartServices() {
  // Hooks of one phase run in the order they were added: pointer routing is the first Input
  // hook, animation events come before trigger notices, drawing is the first Submit hook.
  Service<PointerRouter>();
  Service<AnimatorSystem>();
  Service<Physics2D>();
  Service<Physics3D>();
  Service<RenderSystem>();
}

}  // namespace host
