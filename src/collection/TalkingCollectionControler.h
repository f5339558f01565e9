#pragma once
// The collection screen's panel: sized to the canvas and parked one screen below it at start
// (already open when the app resumed with it open), the list sized under the header, and the
// exit button that shows the character again and slides the panel out.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"

namespace mochi {

class TalkingCollectionControler : public host::Component {
 public:
  host::Ref<host::RectTransform> canvas;
  host::Ref<host::RectTransform> cabecera;
  host::Ref<host::RectTransform> collectionList;
  host::Ref<host::Button> exitButton;
  host::Ref<host::GameObject> mochi;

  void Start() override;
  void ExitCollection();
};

}  // namespace mochi
