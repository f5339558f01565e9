#pragma once
// The drop game's screen coordinator: which panel slides in or out at each step of the game
// (start menu, count-down, score bar, final panel), the backdrop behind the menus, the stored
// best score at the end of a game, and the room kept free for the banner at the bottom.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class CountDown;
class FinalScore;
class MoveUIelement;
class ProgressiveVisibility;
class ScoreDrop;
class StartMenu;

class UIcontrol : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StartMenu", &UIcontrol::StartMenu),
                 host::On("InitGame", &UIcontrol::InitGame),
                 host::On("StartCountDown", &UIcontrol::StartCountDown),
                 host::On("Dead", &UIcontrol::Dead))

  host::Ref<mochi::StartMenu> startMenu;
  host::Ref<ScoreDrop> scoreDrop;
  host::Ref<CountDown> countDown;
  host::Ref<FinalScore> finalScore;
  host::Ref<ProgressiveVisibility> uiBackground;
  host::Ref<host::GameObject> imagenTransicion;
  host::Ref<host::RectTransform> adsSpace;
  /// The block of panels laid out above `adsSpace`: its bottom edge follows the space's height.
  host::Ref<host::RectTransform> uiContent;
  /// Looked up when the component is created.
  host::Ref<MoveUIelement> scoreDropMoveUi;
  /// Looked up when the scene starts.
  host::Ref<host::Canvas> canvas;

  /// Registers on the bus, switches the curtain on (the scene opens behind it) and finds the
  /// score bar's sliding element.
  void Awake() override;
  void Start() override;

  void StartMenu();
  void InitGame();
  void StartCountDown();
  void Dead(int puntos);

  /// Sizes `adsSpace` for the banner and the reserved strip (every InitGame): their height in
  /// UI units, the same at every visit of the menu.
  void SizeAdsSpace();
};

}  // namespace mochi
