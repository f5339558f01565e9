/*
 * Keeps a list of component references per handler name and delivers an event by sending that name
 * to each live listener's object. Listen builds the lists, Send walks a copy of one and then
 * prunes the dead references it met, and the remaining methods drop or inspect entries. The map is
 * keyed by the result of EventString rather than by the enum value, so kinds are told apart by
 * their names alone.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"

namespace mochi {

EventManager& EventManager::Manager() {
  return host::Engine::Current().Global<EventManager>();
}

void EventManager::Listen(host::Component& componente, Evento ev) {
  const std::string_view name = EventString(ev);
  if (name.empty()) {
    host::LogError("EventManager: object '" + componente.Name() + "' cannot listen to event " +
                   std::to_string(static_cast<int>(ev)) + ", which has no handler name");
    return;
  }
  host::Ref<host::Component> ref = componente.GetRef();
  auto it = diccionario.find(name);
  if (it == diccionario.end()) {
    diccionario.emplace(std::string(name), std::vector<host::Ref<host::Component>>{ref});
    return;
  }
  // A dead entry may share the address of a new component: only a live entry counts as "already".
  auto& listeners = it->second;
  const bool already = std::any_of(listeners.begin(), listeners.end(), [&](const auto& held) {
    return held.SameAs(ref) && !held.IsDestroyed();
  });
  if (!already) listeners.push_back(ref);
}

void EventManager::Send(Evento ev, const host::Value& data) {
  const std::string_view name = EventString(ev);
  // Checked once per call: a handler that calls Off stops later sends, nested ones included, while
  // this walk runs to its end.
  if (!isOn) return;
  auto it = diccionario.find(name);
  if (it == diccionario.end()) return;

  // Walk a copy: a handler may register, remove the entry or clear the whole bus.
  const std::vector<host::Ref<host::Component>> walk = it->second;
  std::vector<host::Ref<host::Component>> removal;
  for (const auto& listener : walk) {
    // Resolved at this listener's turn, so one destroyed by an earlier handler in the same walk is
    // skipped and queued for pruning.
    host::Component* component = listener.Get();
    if (!component) {
      removal.push_back(listener);
      continue;
    }
    component->Object().SendMessage(name, data);
  }
  if (removal.empty()) return;

  // The entry may be gone or rebuilt by now: look it up again.
  it = diccionario.find(name);
  if (it == diccionario.end()) return;
  auto& listeners = it->second;
  for (const auto& dead : removal) {
    auto found = std::find_if(listeners.begin(), listeners.end(), [&](const auto& held) {
      // Both tests are needed: when a new live component took over the dead one's address,
      // matching by SameAs alone could erase the live entry.
      return held.SameAs(dead) && held.IsDestroyed();
    });
    if (found != listeners.end()) listeners.erase(found);
  }
}

void EventManager::RemoveEvent(Evento ev) {
  auto it = diccionario.find(EventString(ev));
  if (it != diccionario.end()) diccionario.erase(it);
}

void EventManager::RemoveAllEvents() {
  diccionario.clear();
}

void EventManager::ListEvents() const {
  std::string line = "------------ : ";
  for (const auto& [name, listeners] : diccionario) line += name + " : ";
  line += "------------";
  host::Log(std::move(line));
}

std::size_t EventManager::ListenerCount(Evento ev) const {
  auto it = diccionario.find(EventString(ev));
  return it == diccionario.end() ? 0 : it->second.size();
}

bool EventManager::HasEntry(Evento ev) const {
  return diccionario.find(EventString(ev)) != diccionario.end();
}

}  // namespace mochi
