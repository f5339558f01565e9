/*
 * Turns a shape entering the cone's trigger into a catch. The physics pass calls the handler,
 * which takes the other shape from the current contact and hands its object and name to the catch
 * rule. The rule checks the name and finds the owning heart before it changes anything, so a
 * rejected shape causes no sound, points or particles.
 */
#include "games/hearts/Hearts_Cono.h"

#include "core/EventManager.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "games/hearts/Hearts_Spawneable.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/physics/Physics.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

void Hearts_Cono::OnTriggerEnter() {
  const host::Physics3D::Contact& contact = host::Physics3D::CurrentContact();
  if (!contact.other) return;
  host::GameObject& shape = contact.other->Object();
  Catch(shape.Name(), shape);
}

void Hearts_Cono::Catch(const std::string& shapeName, host::GameObject& shape) {
  const bool perfect = shapeName == "PerfectCollider";
  if (!perfect && shapeName != "NormalCollider" && shapeName != "NormalColliderBack") return;
  auto* heart = shape.GetComponentInParent<Hearts_Spawneable>();
  if (!heart) return;
  host::Log(std::string("Hearts game: a ") + (perfect ? "perfect" : "normal") + " catch on '" +
            Object().Name() + "'");
  if (perfect) {
    heart->HeartsPerfect();
  } else {
    heart->HeartsNormal();
  }
  // The manager may be null; the catch then stays silent but still scores.
  if (Hearts_AudioManager* audio = Hearts_AudioManager::Manager()) {
    audio->PlaySound(perfect ? Hearts_AudioManager::SoundsHearts::PERFECT
                             : Hearts_AudioManager::SoundsHearts::NORMAL);
  }
  // The points travel as the event's value, 100 or 50 unless the fields were changed.
  EventManager::Manager().Send(Evento::ADD_POINTS,
                               host::Value(perfect ? perfectPoints : normalPoints));
  if (host::ParticleSystem* burst = (perfect ? particlePerfect : particleNormal).Get())
    burst->Play();
}

}  // namespace mochi
