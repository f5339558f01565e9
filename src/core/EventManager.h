#pragma once
// The event bus: components register for a kind of event and any component sends it, with or
// without one argument, without holding references to each other. Delivery is by handler name:
// sending kind K calls the handler named EventString(K) on every component of each listener's
// object (host::GameObject::SendMessage), in registration order, before Send returns.
//
// Listeners are held weakly. A destroyed listener is never called; it stays as a dead entry until
// the next delivery of its kind prunes it. A handler may send, register, or clear the bus: the
// delivery in progress finishes over the listeners it started with.
//
// A process-wide object of the engine; main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Evento.h"
#include "host/core/Ref.h"
#include "host/core/Value.h"
#include "host/core/fwd.h"

namespace mochi {

class EventManager {
 public:
  /// The engine's bus, created on first use (empty, switched on) and kept as long as the engine.
  static EventManager& Manager();

  /// The handler name of a kind; see Evento.h.
  static std::string_view EventString(Evento evento) { return mochi::EventString(evento); }

  /// Registers `componente` for `ev`, once: a second registration of the same live component
  /// does nothing. Works whether the switch is on or off. A kind without a handler name
  /// (NULL_EVENT, reserved numbers) is refused with an error line.
  void Listen(host::Component& componente, Evento ev);

  /// Delivers `ev` to its listeners; `data` is the optional argument. Dropped (not queued) while
  /// the switch is off; nothing happens when nobody listens.
  void Send(Evento ev, const host::Value& data);
  void Send(Evento ev) { Send(ev, host::Value{}); }

  /// Drops every listener of `ev` at once.
  void RemoveEvent(Evento ev);
  /// Empties the bus.
  void RemoveAllEvents();

  void Off() { isOn = false; }
  void On() { isOn = true; }
  bool IsOn() const { return isOn; }

  /// Writes the handler names that have an entry (in name order) to the log as one line:
  /// "------------ : Exit : SetOff : ------------".
  void ListEvents() const;

  /// Listeners held for `ev`, dead ones included until they are pruned.
  std::size_t ListenerCount(Evento ev) const;
  /// True when the bus has an entry for `ev` (an entry whose list became empty stays).
  bool HasEntry(Evento ev) const;

 private:
  bool isOn = true;
  /// Handler name → listeners in registration order, each at most once.
  std::map<std::string, std::vector<host::Ref<host::Component>>, std::less<>> diccionario;
};

}  // namespace mochi
