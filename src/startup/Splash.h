#pragma once
// The splash controller, the app's first scene. While the loading bar fills it starts the four
// loads (text table, main configuration, advertising configuration, song catalogue), asks the
// parents once for the age gate and the analytics consent, offers an update when the main
// configuration asks for a newer app, and when the bar is full it records "TalkingScene" as the
// next scene and opens "AdsScene". A failed load, or 25 s with a load still unanswered on a
// later start, opens the no-connection window, whose only action quits the app.
//
// Pop-ups are sliding panels (`Move()` slides one in when it is out, out when it is in) over a
// fading background and a full-screen background button; the version and no-connection
// messages share one panel. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/RemoteModels.h"
#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/core/fwd.h"
#include "startup/LoadingWindow.h"

namespace mochi {

class MoveUIelement;
class ProgressiveVisibility;

class Splash : public host::Component {
 public:
  // Scene links.
  host::Ref<ProgressiveVisibility> backgroundPopUp;
  host::Ref<MoveUIelement> popUpVersionAndNoConnection;
  host::Ref<MoveUIelement> popUpAnalytics;
  host::Ref<MoveUIelement> popUpAgeGate;
  host::Ref<host::Button> acceptButton, cancelButton;
  host::Ref<host::Text> buttonAcceptText, buttonCancelText, popUpText;
  host::Ref<host::Button> acceptButtonAnalytics, cancelButtonAnalytics;
  host::Ref<host::Text> buttonAcceptTextAnalytics, buttonCancelTextAnalytics, popUpTextAnalytics;
  host::Ref<host::Button> backgroundButton;
  host::Ref<host::Text> copyright;
  host::Ref<host::Text> ageGateQuestion, ageGateTextButton;
  host::Ref<LoadingWindow> loadingWindow;

  // State, set only by code. The two marks are seconds after the splash starts until Start
  // turns them into host times.
  float firstPassToScene = 15.0f;   // the song catalogue is taken as done
  float secondPassToScene = 25.0f;  // a later start with a load unanswered shows no-connection
  /// Seconds the splash ad may take to load, from its request, before the start-up goes on
  /// without it (once it is all the bar waits for).
  float splashAdWaitSeconds = 8.0f;
  bool isShowingPopUp = false;
  /// Set by the blocking version message: it ends the splash timer.
  bool isShowedNoConnection = false;
  bool isLoadedConfig = false;
  bool isLoadedAds = false;

  void Start() override;
  /// Lets the start-up go on without the splash ad once it is all the bar waits for and it has
  /// had splashAdWaitSeconds to load.
  void Update() override;

  void LoadLanguajes(bool loaded);
  void CheckForPopUp(bool loaded);
  void CheckForAds(bool isLoaded);
  void CatalogueLoaded(const std::optional<ModelSongCatalogue>& catalogue);

  void CheckForVersionPopUp();
  void ShowVersionPopUp();
  void AcceptVersion();
  void CancelVersion();
  void SaltaPopUp();

  void CheckForAnaliticsPopUp(bool isAdult);
  void AcceptAnalytics();
  void DeclineAnalytics();
  void ClosePopUpAnalytics();

  void ShowNoConection();
  void AcceptCancelNoConection();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();

  void ChangeToMainScene(bool isAllOK);
  /// Counts the start in TIMES_APP_OPENED.
  void Opened();

  /// A version text as an integer: every "." removed, the rest read as a signed 32-bit decimal
  /// (1.2.3 → 123, 2.0 → 20, 1.10.0 → 1100). Stored values (LAST_VERSION_SHOWED) rely on this
  /// encoding. Nothing for a text that is empty, holds anything but digits and dots, or does not
  /// fit.
  static std::optional<std::int32_t> GetIntFromVersion(std::string_view texto);
  /// The app's own version, the project's version of the build.
  static std::string_view AppVersion();

 private:
  /// Once per frame: the catalogue mark, then the no-connection mark.
  host::Task SplashTimer();
  /// The store link of the update message, opened behind the parental gate; `then` runs once it
  /// has opened, or at once when the link is not http or https (nothing to open).
  void OpenStore(std::function<void()> then);
  void Report(LoadingWindow::LoadingItems item, bool isLoaded);

  host::ListenerId acceptClick_ = 0;
  host::ListenerId cancelClick_ = 0;
  host::ListenerId backgroundClick_ = 0;
  host::ListenerId acceptAnalyticsClick_ = 0;
  host::ListenerId cancelAnalyticsClick_ = 0;
  bool leaving_ = false;
  /// The interstitial's answer was not waited for (the ad still loads for the transition scene).
  bool adNotWaitedFor_ = false;
  /// Host time of the splash ad's request.
  float adRequestedAt_ = 0.0f;
};

}  // namespace mochi
