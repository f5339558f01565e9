#pragma once
// Clips what lies below its element to the element's box (its own pictures are not clipped), as
// drawn and as touched: outside the box, nothing below it catches a touch.
// Scroll views put one on their viewport.

#include "host/core/Component.h"

namespace host {

class RectMask : public Component {};

}  // namespace host
