#pragma once
// The home scene's controller: the curtain opening as the scene starts, the game selector from
// which the child picks a room, the road to a room through the advertising transition scene
// ("AdsScene"), the collection screen, the device back key, and pause and resume.
//
// The road to a room: OpenScene(room) records the room, closes the curtain (TRANSITION_OUT); the
// curtain's arrival sends EXIT, and Exit() records the room as the data manager's `nextScene`
// and loads "AdsScene", which may show an interstitial and then loads the room.
//
// Pause and resume: paused, the data manager remembers it (`fromPause`, and `fromCollection`
// when the collection screen is open); resumed, "TalkingScene" is loaded again directly, and the
// new controller starts with the curtain already open and the collection open if it was.

#include <string>

#include "core/SceneNames.h"
#include "core/geometry/BannerManager.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class MoveUIelement;
class ProgressiveVisibility;

class TalkingUiController : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("Exit", &TalkingUiController::Exit),
                        host::On("SetOff", &TalkingUiController::SetOff),
                        host::On("ScreenCollection", &TalkingUiController::ScreenCollection))

  // Scene links.
  host::Ref<host::Text> selectorText;
  host::Ref<MoveUIelement> gameSelector;
  host::Ref<ProgressiveVisibility> UiBackground;
  host::Ref<host::GameObject> cortinilla;
  host::Ref<host::GameObject> collection;
  host::Ref<host::GameObject> verticalLayout;
  /// The template of one collection cell, cloned into `verticalLayout` for every listed app.
  host::Prefab CollectionCell;
  host::Ref<host::GameObject> mochi;

  /// The collection list has been requested in this load of the scene.
  bool collectionIsSetted = false;
  /// The room chosen by the child; "TalkingScene" until one is.
  std::string nextScene = scenes::kHome;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  /// The home scene keeps no room for a banner: its layout stays as built.
  void ResizeScreen() override {}

  void OpenGameSelector();
  void CloseGameSelector();
  /// The selector has slid away: shows the banner, switches the selector and its background off.
  void SetOff();
  /// Starts leaving for the room `scene`: the curtain closes.
  void OpenScene(const std::string& scene);
  /// The curtain has closed: loads the next scene through "AdsScene".
  void Exit();
  /// Opens the collection screen (the selector closed; Mochi hidden once the panel covers it);
  /// the first opening in a load of the scene asks for the collection file and builds the list.
  void OpenCollection();
  /// The collection screen has arrived and covers the room: Mochi is hidden.
  void ScreenCollection();

 private:
  MoveUIelement* CollectionMove() const;
  bool leaving_ = false;
};

}  // namespace mochi
