#pragma once
// The hearts game's screen coordinator: which panel slides in or out at each step (difficulty
// menu, count-down, score bar, final panel), the backdrop behind the menus, the best score of
// the chosen difficulty at the end of a game, and the stage camera tilted down against the
// banner and the strip the system keeps, so the plates stay above them.

#include "core/geometry/BannerManager.h"
#include "host/core/fwd.h"

namespace mochi {

class CountDown;
class Hearts_FinalScore;
class Hearts_IntroScreen;
class Hearts_Score;
class ProgressiveVisibility;

class Hearts_UiControl : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("StartMenu", &Hearts_UiControl::StartMenu),
                        host::On("Level", &Hearts_UiControl::Level),
                        host::On("InitGame", &Hearts_UiControl::InitGame),
                        host::On("StartCountDown", &Hearts_UiControl::StartCountDown),
                        host::On("StartPlaying", &Hearts_UiControl::StartPlaying),
                        host::On("EndGame", &Hearts_UiControl::EndGame))

  host::Ref<host::Camera> camera;
  host::Ref<Hearts_Score> score;
  host::Ref<Hearts_IntroScreen> introScreen;
  host::Ref<Hearts_FinalScore> finalScore;
  host::Ref<CountDown> countDown;
  host::Ref<ProgressiveVisibility> uiBackground;
  host::Ref<host::GameObject> imagenTransicion;
  /// Degrees the camera looks down beyond the tilt the banner asks for.
  float baseCameraRotation = 2.8f;
  /// The chosen difficulty, as LEVEL brought it.
  int level = 0;

  /// Registers on the bus, switches the curtain on (the scene opens behind it) and tilts the
  /// camera for the first frame.
  void Awake() override;
  /// Tilts the camera down by the banner's and the reserved strip's share of the screen.
  void ResizeScreen() override;

  void StartMenu();
  void Level(int lev);
  void InitGame();
  void StartCountDown();
  void StartPlaying();
  void EndGame();

  /// The tilt in degrees for a banner of `bannerPixels` (0: none shown) on a screen `height`
  /// pixels high within a display `fullHeight` high; 0 asks for no tilt.
  static float CameraTilt(float bannerPixels, float height, float fullHeight);
};

}  // namespace mochi
