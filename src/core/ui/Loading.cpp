/*
 * Advances the ring's fill each frame while playing, and does nothing without an image.
 */
#include "core/ui/Loading.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Image.h"

namespace mochi {

void Loading::Awake() {
  image = GetComponent<host::Image>();
  if (!image) host::LogError("Loading on '" + Object().Name() + "' has no image");
}

void Loading::Update() {
  if (!isPlaying || !image) return;
  if (image->FillAmount() == 1.0f) image->SetFillAmount(0.0f);
  // waitTime is a divisor and must not be zero: at 2 seconds, a 0.02 second frame adds 0.01.
  image->SetFillAmount(image->FillAmount() + GetEngine().Clock().DeltaTime() / waitTime);
}

}  // namespace mochi
