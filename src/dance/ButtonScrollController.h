#pragma once
// The arrows at the ends of the dance strip: each frame, at the left end the left arrow hides,
// at the right end the right one, in between both show. A strip whose buttons all fit shows
// neither (there is nothing to scroll to).

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class ButtonScrollController : public host::Component {
 public:
  // Scene links.
  host::Ref<host::GameObject> ArrowLeft;
  host::Ref<host::GameObject> ArrowRight;
  /// The horizontal scroll view on its own object, found at creation.
  host::ScrollRect* scroll = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace mochi
