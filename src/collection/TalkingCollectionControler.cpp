/*
 * Lays out the collection panel, slides it in or out and wires its exit button. Start gives the
 * panel the canvas size and parks it one canvas height down before its MoveUIelement is touched;
 * ExitCollection later uses that same mover for the slide.
 */
#include "collection/TalkingCollectionControler.h"

#include "core/DataManager.h"
#include "core/ui/MoveUIelement.h"
#include "host/os/Log.h"

namespace mochi {

void TalkingCollectionControler::Start() {
  auto* box = GetComponent<host::RectTransform>();
  auto* mover = GetComponent<MoveUIelement>();
  if (!box || !canvas) {
    host::LogError("Collection: the panel has no layout box or no canvas set");
    return;
  }
  const glm::vec2 size = canvas->Size();
  box->SetSize(size);
  box->anchoredPosition = {0.0f, -size.y};
  if (mover) {
    mover->ChangeInitialPoint();
    DataManager& data = DataManager::Manager();
    // The flag is used up here, so a later Start leaves the panel parked unless the flag is set
    // again.
    if (data.fromCollection) {
      mover->SetOnFinalPoint();
      data.fromCollection = false;
    }
  } else {
    host::LogError("Collection: the panel has no sliding element");
  }
  if (exitButton) {
    host::Ref<TalkingCollectionControler> self = RefAs<TalkingCollectionControler>();
    exitButton->onClick.Add([self] {
      if (self) self->ExitCollection();
    });
  }
  if (collectionList) {
    // A canvas 1920 high with a 200 header leaves the list 1720; with no header it takes the full
    // height.
    const float header = cabecera ? cabecera->Size().y : 0.0f;
    collectionList->SetSize({size.x, size.y - header});
  }
}

void TalkingCollectionControler::ExitCollection() {
  if (mochi) mochi->SetActive(true);
  if (auto* mover = GetComponent<MoveUIelement>()) mover->Move();
}

}  // namespace mochi
