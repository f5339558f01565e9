/*
 * Keeps the log in the engine's global Log and not in the component, so lines written before a
 * text control exists are kept; Awake shows them as soon as it has connected one.
 */
#include "debug/DebugText.h"

#include "host/core/Engine.h"
#include "host/ui/Text.h"

namespace mochi {

void DebugText::Awake() {
  DebugText::Log& log = GetEngine().Global<DebugText::Log>();
  if (auto* text = GetComponent<host::Text>()) {
    log.text = text->RefAs<host::Text>();
    text->text = log.stringText;
  }
}

void DebugText::Write(const std::string& t) {
  host::Engine* engine = host::Engine::TryCurrent();
  if (!engine) return;
  DebugText::Log& log = engine->Global<DebugText::Log>();
  log.stringText += t + "\n";
  if (host::Text* text = log.text.Get()) text->text = log.stringText;
}

const std::string& DebugText::Text() {
  // Static, so that the reference returned without an engine stays valid.
  static const std::string none;
  host::Engine* engine = host::Engine::TryCurrent();
  return engine ? engine->Global<DebugText::Log>().stringText : none;
}

}  // namespace mochi
