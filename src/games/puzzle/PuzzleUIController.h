#pragma once
// The puzzle scene's controller: at start it lays the puzzles out clear of the banner and of the
// strip the system keeps, registers for EXIT, opens the curtain, shuffles the first puzzle and
// reports the scene entry. The back button and the device back key close the curtain; its EXIT
// goes home through "AdsScene".
//
// Layout (ResizeScreen): the container of every puzzle hangs from the bottom edge of the main
// UI (the top block with the back and difficulty buttons), and `baseToCalculateScale`, the main
// UI's bottom inset, is the height of the area it fills. A banner, and a reserved strip at the
// bottom, take their height (in UI units) off that area: the container is scaled down about its
// top edge by that share, and under a top banner also moved down with the main UI.

#include "core/geometry/BannerManager.h"
#include "host/core/Ref.h"

namespace mochi {

class reset;

class PuzzleUIController : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("Exit", &PuzzleUIController::Exit))

  // Scene links.
  host::Ref<host::GameObject> contenedor;
  host::Ref<host::GameObject> cortinilla;
  host::Ref<reset> res;
  // Layout, in UI units of the canvas.
  float baseToCalculateScale = 0.0f;
  float totalDistaceToCalculateScale = 0.0f;
  float totalDistanceToCalculatePosition = 0.0f;

  /// Switches the curtain on, before anything starts.
  void Awake() override;
  void Start() override;
  /// The device back key.
  void Update() override;
  void ResizeScreen() override;
  /// Leaves for home: the curtain closes.
  void GoBack();
  /// The curtain has closed: home, through "AdsScene".
  void Exit();

 private:
  bool leaving_ = false;
  bool exited_ = false;
};

}  // namespace mochi
