#pragma once
// The collection screen's panel: sized to the canvas and parked one screen below it at start
// (already open when the app resumed with it open), the list sized under the header, and the
// exit button that shows the character again and slides the panel out. The list's content ends
// with room for a bottom banner, so the last app's buttons scroll clear of it.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"

namespace mochi {

class TalkingCollectionControler : public host::Component {
 public:
  host::Ref<host::RectTransform> canvas;
  host::Ref<host::RectTransform> cabecera;
  host::Ref<host::RectTransform> collectionList;
  /// The list's vertical layout (its bottom padding gets the banner's height).
  host::Ref<host::VerticalLayoutGroup> listLayout;
  host::Ref<host::Button> exitButton;
  host::Ref<host::GameObject> mochi;

  void Start() override;
  void ExitCollection();
};

}  // namespace mochi
