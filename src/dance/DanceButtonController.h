#pragma once
// The dance room's controller: the curtain at entry and exit, the dances of Mochi and its shadow
// on the dance buttons, and the back button and device back key.
//
// The road out: GoBack() (or the back key) closes the curtain; its arrival sends EXIT, and Exit()
// records "TalkingScene" as the data manager's `nextScene` and loads "AdsScene".

#include <string>

#include "core/geometry/BannerManager.h"
#include "host/animation/Animator.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"

namespace mochi {

class DanceButtonController : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("Exit", &DanceButtonController::Exit),
                        host::On("PlayDance", &DanceButtonController::PlayDance),
                        host::On("GoBack", &DanceButtonController::GoBack))

  // Scene links.
  host::Ref<host::GameObject> cortinilla;
  /// Mochi's root object; its state machine is looked up when the room starts.
  host::Ref<host::GameObject> character;
  /// The shadow's own state machine; may be absent.
  host::Ref<host::Animator> shadowAnimator;
  /// The strip of dance buttons: Mochi's feet are kept above its top edge (on screens wider
  /// than 9:16 the camera shows less floor under Mochi). May be absent.
  host::Ref<host::RectTransform> danceStrip;
  /// The dance that leaves the shadow's sitting look alone, and the shadow trigger every other
  /// dance sets.
  std::string animationCancelled = "Culete";
  std::string triggerCancel = "KillShadowCulete";

  /// Sends TRANSITION_IN and shows the curtain (at creation).
  void Awake() override;
  /// Layout and banner, EXIT, the curtain's opening, Mochi's state machine, the analytics entry.
  void Start() override;
  /// Polls the device back key.
  void Update() override;
  /// Raises Mochi when its feet would stand below the dance strip's top edge.
  void KeepMochiAboveStrip();

  /// A dance button: `dance` is a trigger of Mochi's state machine.
  void PlayDance(const std::string& dance);
  /// The back button: the curtain closes.
  void GoBack();
  /// The curtain has closed: back home through "AdsScene".
  void Exit();

  /// Mochi's state machine as found at start; null when it was not.
  host::Animator* MochiAnimator() const { return animator_.Get(); }

 private:
  host::Ref<host::Animator> animator_;
  bool leaving_ = false;
};

}  // namespace mochi
