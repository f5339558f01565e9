/*
 * Steps through the sprites by host time and animates the scale of each new one. StartCountDown
 * sets the first due time, Update moves on as each passes, and after the last picture it stops,
 * then sends START_PLAYING.
 */
#include "core/ui/CountDown.h"

#include <algorithm>

#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Image.h"

namespace mochi {

void CountDown::Start() {
  host::Image* own = GetComponent<host::Image>();
  if (!own) {
    host::LogError("CountDown on '" + Object().Name() + "' has no picture");
    return;
  }
  image = own->RefAs<host::Image>();
  imagenNumber = image;
  Show(number);
}

void CountDown::StartCountDown() {
  Object().SetActive(true);
  isActive = true;
  nextSprite = GetEngine().Clock().Time() + timeBetweenSprites;
  // Show is not called here, so this replays the pop for the picture already up.
  shownAt_ = GetEngine().Clock().Time();
}

void CountDown::StopCountDown() {
  Object().SetActive(false);
  isActive = false;
  number = 0;
  if (image.Get()) Show(0);
}

void CountDown::Show(int index) {
  host::Image* picture = image.Get();
  if (!picture || sprites.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(sprites.size()) - 1);
  picture->sprite = sprites[static_cast<std::size_t>(index)];
  shownAt_ = GetEngine().Clock().Time();
}

void CountDown::Update() {
  const float now = GetEngine().Clock().Time();
  // The pop: from popScale down to the picture's own size.
  const float settled =
      popSeconds > 0.0f ? std::clamp((now - shownAt_) / popSeconds, 0.0f, 1.0f) : 1.0f;
  // Fast at first, slow at the end: halfway, ease is 0.75 and a popScale of 1.35 has shrunk to
  // 1.0875.
  const float ease = 1.0f - (1.0f - settled) * (1.0f - settled);
  const float scale = popScale + (1.0f - popScale) * ease;
  GetTransform().localScale = {scale, scale, 1.0f};

  if (!isActive || now <= nextSprite) return;
  if (sprites.empty() || number >= static_cast<int>(sprites.size()) - 1) {
    // Stopped first, so handlers of the event find the count already reset.
    StopCountDown();
    EventManager::Manager().Send(Evento::START_PLAYING);
    return;
  }
  // Started at 10 s, a frame at 11.0 still leaves the next change due at 11.8.
  nextSprite += timeBetweenSprites;
  ++number;
  Show(number);
}

}  // namespace mochi
