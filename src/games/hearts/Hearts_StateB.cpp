/*
 * Removes a heart when its animator leaves one of the listed states. Awake adds an exit hook to
 * the animator on the same object, and OnDestroy takes it off again using the id kept in `hook_`.
 */
#include "games/hearts/Hearts_StateB.h"

#include <algorithm>

#include "games/hearts/Hearts_Spawneable.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

void Hearts_StateB::Awake() {
  host::Animator* machine = GetComponent<host::Animator>();
  if (!machine) {
    host::LogError("Hearts_StateB on '" + Object().Name() + "' has no state machine to hook");
    return;
  }
  animator_ = machine->RefAs<host::Animator>();
  host::Ref<Hearts_StateB> self = RefAs<Hearts_StateB>();
  hook_ = machine->AddStateExitHook(
      [self](host::Animator& a, const host::AnimatorStateInfo& left, int /*layer*/) {
        Hearts_StateB* hook = self.Get();
        if (!hook) return;
        // The hook hears of exits from other states too, so the names in `states` act as the
        // filter.
        if (std::find(hook->states.begin(), hook->states.end(), left.name) == hook->states.end()) {
          return;
        }
        // The search goes up through the parents, so the animator may sit on a child of the heart.
        if (auto* heart = a.Object().GetComponentInParent<Hearts_Spawneable>()) {
          a.GetEngine().Destroy(heart->Object());
        }
      });
}

void Hearts_StateB::OnDestroy() {
  if (host::Animator* machine = animator_.Get()) machine->RemoveStateExitHook(hook_);
}

}  // namespace mochi
