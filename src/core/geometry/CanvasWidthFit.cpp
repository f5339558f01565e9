#include "core/geometry/CanvasWidthFit.h"

#include "host/ui/Canvas.h"

namespace mochi {

void CanvasWidthFit::Fit() {
  host::Canvas* canvas = GetComponent<host::Canvas>();
  if (!canvas) return;
  const glm::vec2 pixels = canvas->PixelSize();
  const glm::vec2 reference = canvas->referenceResolution;
  if (pixels.x <= 0.0f || pixels.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return;
  // Taller than the reference: any match above 0 would make the canvas narrower than it.
  const bool taller = pixels.y * reference.x > reference.y * pixels.x;
  canvas->matchWidthOrHeight = taller ? 0.0f : wideMatch;
}

}  // namespace mochi
