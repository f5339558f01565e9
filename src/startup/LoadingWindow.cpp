/*
 * Turns the answers of the start-up loads into a bar position and a verdict. Loading records
 * answers and moves nextPosition; Update walks currentPosition after it frame by frame. Success is
 * raised from Update, failure straight from Loading, even while isActive is false.
 */
#include "startup/LoadingWindow.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/os/ResourcePackages.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void LoadingWindow::Awake() {
  isActive = true;
  control.fill(false);
  values.fill(false);
  EventManager::Manager().Listen(*this, Evento::LOADING);
  if (host::Text* label = texto.Get()) label->text = DataManager::Manager().GetText().LOADING;
  if (host::RectTransform* bar = barra.Get()) {
    bar->anchoredPosition.x = -bar->Size().x;
    posInicial = bar->anchoredPosition.x;
  } else {
    host::LogError("Loading bar: no bar graphic linked");
    // Any negative start works without a graphic; 0 would count as full on the first Update.
    posInicial = -1.0f;
  }
  currentPosition = posInicial;
  nextPosition = posInicial;
}

void LoadingWindow::Update() {
  if (!isActive) return;
  // Where the home scene's pictures and sounds are still arriving (a browser page), the bar is
  // no fuller than they are: full means the app can go on.
  float target = nextPosition;
  if (host::ResourcePackages* packages = GetEngine().Platform().Packages()) {
    const float arrived = std::clamp(packages->SceneProgress(scenes::kHome), 0.0f, 1.0f);
    // With posInicial -400 and half arrived, the bar stops at -200.
    target = std::min(target, arrived >= 1.0f ? 0.0f : posInicial * (1.0f - arrived));
  }
  if (target > currentPosition) {
    currentPosition =
        std::min(target, currentPosition + GetEngine().Clock().DeltaTime() * velocity);
    if (host::RectTransform* bar = barra.Get()) bar->anchoredPosition.x = currentPosition;
  }
  // The exact comparison holds because std::min returns the target itself, never a value past it.
  if (currentPosition == 0.0f) ChangeToMainScene.Invoke(true);
}

void LoadingWindow::Loading(LoadingItems item, bool isLoaded) {
  const auto index = static_cast<std::size_t>(item);
  // A negative item wraps to a huge index, so this one check catches it too.
  if (index >= control.size()) {
    host::LogError("Loading bar: no item " + std::to_string(index));
    return;
  }
  // The first answer stands: Splash's timer repeats its CATALOGUE report every frame, which must
  // not count twice.
  if (control[index]) return;
  control[index] = true;
  values[index] = isLoaded;
  if (isLoaded) {
    ++progreso;
    // From -400, successes give -300, -200, -100, then 0; a failure adds no step, so 0 stays out
    // of reach.
    nextPosition = progreso < progresoMaximo
                       ? posInicial / progresoMaximo * static_cast<float>(progresoMaximo - progreso)
                       : 0.0f;
  }
  if (AllControlPassed() && !AllValuesPassed()) ChangeToMainScene.Invoke(false);
}

bool LoadingWindow::AllControlPassed() const {
  return std::all_of(control.begin(), control.end(), [](bool c) { return c; });
}

bool LoadingWindow::AllValuesPassed() const {
  return std::all_of(values.begin(), values.end(), [](bool v) { return v; });
}

}  // namespace mochi
