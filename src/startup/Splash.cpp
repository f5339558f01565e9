#include "startup/Splash.h"

#include <charconv>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ParentalGate.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/Transition.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/OsDevice.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "startup/StartupAds.h"

#ifndef MOCHI_APP_VERSION
#error "MOCHI_APP_VERSION is set by the build from the project's version"
#endif

namespace mochi {

namespace {

using Item = LoadingWindow::LoadingItems;

void SetText(const host::Ref<host::Text>& label, const std::string& text) {
  if (host::Text* t = label.Get()) t->text = text;
}

/// Connects `action` to the button's clicks, replacing what `id` connected before.
template <class Action>
void Connect(const host::Ref<host::Button>& button, host::ListenerId& id, Action action) {
  host::Button* b = button.Get();
  if (!b) return;
  // An id of 0 means nothing is connected. Removing the earlier listener first lets the update
  // message and the no-connection window reuse the same button without both actions running on one
  // click.
  if (id != 0) b->onClick.Remove(id);
  id = b->onClick.Add(std::move(action));
}

void Disconnect(const host::Ref<host::Button>& button, host::ListenerId& id) {
  if (host::Button* b = button.Get(); b && id != 0) b->onClick.Remove(id);
  id = 0;
}

void Slide(const host::Ref<MoveUIelement>& panel) {
  if (MoveUIelement* p = panel.Get()) p->Move();
}

}  // namespace

// [SECTION] Start-up

void Splash::Start() {
  // Phones want camera and microphone access asked early, before the rooms need it. On the
  // desktop and the headless platform nothing grants it: devices are simply there or not, so
  // there is nothing to ask here.
  TellAdNetworksOfConsent(GetEngine(), true);

  DataManager& data = DataManager::Manager();
  StartSequence(data.ReadLanguages([this](bool loaded) { LoadLanguajes(loaded); }));
  StartSequence(data.LoadConfig([this](bool loaded) { CheckForPopUp(loaded); }));
  StartSequence(data.LoadAdsConfig([this](bool loaded) { CheckForAds(loaded); }));
  StartSequence(data.LoadSongCatalogue(
      [this](const std::optional<ModelSongCatalogue>& catalogue) { CatalogueLoaded(catalogue); }));
  Opened();
  const float now = GetEngine().Clock().Time();
  firstPassToScene += now;
  secondPassToScene += now;
  SetText(copyright, data.copyrightText);
  StartSequence(SplashTimer());
}

host::Task Splash::SplashTimer() {
  host::Engine& engine = GetEngine();
  for (;;) {
    if (isShowedNoConnection) co_return;
    const float now = engine.Clock().Time();
    if (now > firstPassToScene) Report(Item::CATALOGUE, true);
    if (now > secondPassToScene) {
      // A connection time-out: once every load has answered, the bar finishes on its own (or a
      // failed one has shown the window already), however late the questions were answered.
      const LoadingWindow* bar = loadingWindow.Get();
      const bool allAnswered = bar && bar->AllControlPassed();
      if (!allAnswered && DataManager::Manager().GetBool(DataField::NOT_FIRST_TIME)) {
        ShowNoConection();
      }
      co_return;
    }
    co_await host::NextFrame{};
  }
}

void Splash::Update() {
  // The advertising item waits for the splash interstitial's answer, which a slow ad network (or
  // a picture trickling in) can hold back for minutes. Once every other item has answered, the
  // bar has caught up with them and the ad has had its time, it is not waited for: the
  // transition scene shows it only if it has loaded by then.
  LoadingWindow* bar = loadingWindow.Get();
  if (adNotWaitedFor_ || !isLoadedAds || !bar || !bar->isActive) return;
  if (bar->control[static_cast<int>(Item::ADS)]) return;
  for (Item other : {Item::LANGUAGES, Item::CONFIG, Item::CATALOGUE}) {
    if (!bar->control[static_cast<int>(other)]) return;
  }
  if (bar->currentPosition < bar->nextPosition) return;
  if (GetEngine().Clock().Time() < adRequestedAt_ + splashAdWaitSeconds) return;
  adNotWaitedFor_ = true;
  host::Log("Splash: the splash ad has not loaded yet; the start-up goes on without it");
  Report(Item::ADS, isLoadedAds);
}

void Splash::Opened() {
  DataManager& data = DataManager::Manager();
  data.SetInt(DataField::TIMES_APP_OPENED, data.GetInt(DataField::TIMES_APP_OPENED) + 1);
}

void Splash::Report(Item item, bool isLoaded) {
  if (LoadingWindow* bar = loadingWindow.Get()) {
    bar->Loading(item, isLoaded);
  } else {
    host::LogError("Splash: no loading bar linked");
  }
}

// [SECTION] Load results

void Splash::LoadLanguajes(bool loaded) {
  // The bar took its label from the text table when it was made, before the table was read;
  // the table has arrived now, so the label gets its text.
  if (LoadingWindow* bar = loadingWindow.Get(); bar && loaded) {
    if (host::Text* label = bar->texto.Get())
      label->text = DataManager::Manager().GetText().LOADING;
  }
  Report(Item::LANGUAGES, loaded);
}

// The catalogue is optional for the start-up: its item succeeds whether or not a value came.
void Splash::CatalogueLoaded(const std::optional<ModelSongCatalogue>&) {
  Report(Item::CATALOGUE, true);
}

// A failed load is reported at once. After a successful one the report waits for the update check
// on later starts, or for the age gate and what follows it on the first.
void Splash::CheckForPopUp(bool loaded) {
  isLoadedConfig = loaded;
  if (!loaded) {
    Report(Item::CONFIG, false);
    return;
  }
  DataManager& data = DataManager::Manager();
  if (data.GetBool(DataField::NOT_FIRST_TIME)) {
    CheckForVersionPopUp();
    return;
  }
  SetText(ageGateQuestion, data.GetText().AGE_GATE_TEXT);
  SetText(ageGateTextButton, data.GetText().ACCEPT);
  host::Log("Splash: first start, the age gate asks for a year of birth");
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Show();
  Slide(popUpAgeGate);
}

void Splash::CheckForAds(bool isLoaded) {
  isLoadedAds = isLoaded;
  if (!isLoaded) {
    Report(Item::ADS, false);
    return;
  }
  adRequestedAt_ = GetEngine().Clock().Time();
  host::Ref<Splash> self = RefAs<Splash>();
  CacheSplashInterstitial(
      [self] {
        if (Splash* s = self.Get()) s->HandleOnAdLoaded();
      },
      [self] {
        if (Splash* s = self.Get()) s->HandleOnAdFailedToLoad();
      });
}

void Splash::HandleOnAdLoaded() {
  Report(Item::ADS, isLoadedAds);
}

void Splash::HandleOnAdFailedToLoad() {
  // The flag is true here, because a failed configuration load returned before any ad was
  // requested. An ad that does not arrive therefore still counts as a success and does not stop
  // the start-up.
  Report(Item::ADS, isLoadedAds);
}

// [SECTION] Update message

void Splash::CheckForVersionPopUp() {
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::Splash);
  DataManager& data = DataManager::Manager();
  // Reading the configuration without a check relies on the caller, which gets here only after its
  // load succeeded.
  const ModelVersionPopUp& popUp = data.config->versionPopUp;
  const std::optional<std::int32_t> a = GetIntFromVersion(popUp.minVersion);
  const std::optional<std::int32_t> own = GetIntFromVersion(AppVersion());
  if (!a || !own) {
    host::Log(!a ? "Update message skipped: the configuration's minVersion '" + popUp.minVersion +
                       "' is not a version of digits and dots"
                 : "Update message skipped: the app's version '" + std::string(AppVersion()) +
                       "' is not a version of digits and dots");
    SaltaPopUp();
    return;
  }
  SetText(popUpText, data.TextLanguages(popUp.textDialog));
  SetText(buttonAcceptText, data.TextLanguages(popUp.buttonAccept));
  SetText(buttonCancelText, data.TextLanguages(popUp.buttonCancel));
  if (!popUp.dialogBlocking) {
    // An optional message is shown once for each higher minimum version. With the app at 1.2.0 and
    // a minimum of 1.3.0, nothing stored means 120 < 130, so it is shown and 130 is saved; on the
    // next start 130 < 130 fails and it is skipped.
    std::int32_t b = data.GetInt(DataField::LAST_VERSION_SHOWED);
    if (b == 0) b = *own;
    if (b < *a && !isShowingPopUp) {
      Connect(acceptButton, acceptClick_, [this] { AcceptVersion(); });
      Connect(cancelButton, cancelClick_, [this] { CancelVersion(); });
      Connect(backgroundButton, backgroundClick_, [this] { CancelVersion(); });
      data.SetInt(DataField::LAST_VERSION_SHOWED, *a);
      ShowVersionPopUp();
      return;
    }
  } else if (*own < *a && !isShowingPopUp) {
    Connect(acceptButton, acceptClick_, [this] { AcceptVersion(); });
    // Set here to stop SplashTimer. The configuration item is not reported on this path, so the
    // bar stays short of full, and hiding cancel and disabling the background leaves accept as the
    // one button that acts.
    isShowedNoConnection = true;
    if (host::Button* cancel = cancelButton.Get()) cancel->Object().SetActive(false);
    if (host::Button* background = backgroundButton.Get()) background->interactable = false;
    ShowVersionPopUp();
    return;
  }
  SaltaPopUp();
}

void Splash::ShowVersionPopUp() {
  host::Log(isShowedNoConnection ? "Splash: update message shown, blocking"
                                 : "Splash: update message shown");
  isShowingPopUp = true;
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Show();
  Slide(popUpVersionAndNoConnection);
}

void Splash::OpenStore(std::function<void()> then) {
  const std::string& url = DataManager::Manager().config->versionPopUp.urlStore;
  // An address that cannot be opened still runs the continuation, so accepting an optional message
  // lets the start-up go on even then.
  if (!host::IsOpenableLink(url)) {
    host::Log("Update link not opened: '" + url + "' is not an http or https address");
    then();
    return;
  }
  OpenLinkBehindGate(GetEngine(), url, std::move(then));
}

void Splash::AcceptVersion() {
  // A non-blocking message lets the start-up go on once the store page has opened (behind the
  // parental gate: a gate cancelled or failed leaves the message up, as if accept was not
  // pressed).
  OpenStore([self = RefAs<Splash>()] {
    Splash* splash = self.Get();
    // For a blocking message nothing is reported, so the message stays in force after the store
    // page has opened.
    if (splash && !DataManager::Manager().config->versionPopUp.dialogBlocking) {
      splash->Report(Item::CONFIG, splash->isLoadedConfig);
    }
  });
}

void Splash::CancelVersion() {
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Hide();
  Slide(popUpVersionAndNoConnection);
  Disconnect(cancelButton, cancelClick_);
  Disconnect(backgroundButton, backgroundClick_);
  Disconnect(acceptButton, acceptClick_);
  // The item held back while the message was up is reported now; if it was the last one missing,
  // the bar can fill.
  Report(Item::CONFIG, isLoadedConfig);
}

void Splash::SaltaPopUp() {
  Report(Item::CONFIG, isLoadedConfig);
}

// [SECTION] Age gate and analytics consent

void Splash::CheckForAnaliticsPopUp(bool isAdult) {
  // The age gate is open at this point, and the same call that brought it in sends it away.
  Slide(popUpAgeGate);
  if (isAdult) {
    Connect(acceptButtonAnalytics, acceptAnalyticsClick_, [this] { AcceptAnalytics(); });
    Connect(cancelButtonAnalytics, cancelAnalyticsClick_, [this] { DeclineAnalytics(); });
    const LanguageTexts& text = DataManager::Manager().GetText();
    SetText(popUpTextAnalytics, text.POP_UP_ANALYTICS);
    SetText(buttonAcceptTextAnalytics, text.YES);
    SetText(buttonCancelTextAnalytics, text.NO);
    isShowingPopUp = true;
    host::Log("Splash: old enough; the analytics question is asked");
    Slide(popUpAnalytics);
    return;
  }
  host::Log("Splash: too young for the analytics question; analytics off");
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Hide();
  isShowingPopUp = false;
  AnalyticsManager::Manager().ToggleAnalytics(false);
  // Saved only once the gate has been answered, so a start abandoned before that asks again. An
  // adult's answer is saved in ClosePopUpAnalytics instead, after the analytics question.
  DataManager::Manager().SetBool(DataField::NOT_FIRST_TIME, true);
  Report(Item::CONFIG, isLoadedConfig);
}

void Splash::AcceptAnalytics() {
  host::Log("Splash: analytics accepted");
  AnalyticsManager::Manager().ToggleAnalytics(true);
  ClosePopUpAnalytics();
}

void Splash::DeclineAnalytics() {
  host::Log("Splash: analytics declined");
  AnalyticsManager::Manager().ToggleAnalytics(false);
  ClosePopUpAnalytics();
}

void Splash::ClosePopUpAnalytics() {
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Hide();
  Slide(popUpAnalytics);
  Disconnect(acceptButtonAnalytics, acceptAnalyticsClick_);
  Disconnect(cancelButtonAnalytics, cancelAnalyticsClick_);
  isShowingPopUp = false;
  DataManager::Manager().SetBool(DataField::NOT_FIRST_TIME, true);
  // Reported last, after the choice is stored and the window closed, because this can be the
  // report that completes the bar.
  Report(Item::CONFIG, isLoadedConfig);
}

// [SECTION] No connection and the way out

void Splash::ShowNoConection() {
  // A window already up keeps the panel. This also makes repeated calls harmless, as both the
  // timer and a failed item can lead here.
  if (isShowingPopUp) return;
  // Stops the bar's updates, so it cannot fill and change the scene behind the window.
  if (LoadingWindow* bar = loadingWindow.Get()) bar->isActive = false;
  Connect(acceptButton, acceptClick_, [this] { AcceptCancelNoConection(); });
  Connect(backgroundButton, backgroundClick_, [this] { AcceptCancelNoConection(); });
  if (host::Button* cancel = cancelButton.Get()) cancel->Object().SetActive(false);
  const LanguageTexts& text = DataManager::Manager().GetText();
  SetText(popUpText, text.NO_CONNECTION);
  SetText(buttonAcceptText, text.ACCEPT);
  SetText(buttonCancelText, text.CANCEL);
  isShowingPopUp = true;
  host::Log("Splash: no connection; the only way on is to quit");
  if (ProgressiveVisibility* background = backgroundPopUp.Get()) background->Show();
  Slide(popUpVersionAndNoConnection);
}

void Splash::AcceptCancelNoConection() {
  host::Log("Splash: quitting from the no-connection window");
  GetEngine().Os().Quit();
}

void Splash::ChangeToMainScene(bool isAllOK) {
  if (!isAllOK) {
    ShowNoConection();
    return;
  }
  if (leaving_) return;  // the full bar says so every frame until the scene is replaced
  leaving_ = true;
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

// [SECTION] Versions

std::optional<std::int32_t> Splash::GetIntFromVersion(std::string_view texto) {
  // Drops the dots and reads the rest as one number: "1.4.2" becomes 142. A letter, sign or space
  // gives no value.
  std::string digits;
  for (char c : texto) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, error] = std::from_chars(digits.data(), end, value);
  // Text that is empty or only dots leaves no digits, and a number too large for 32 bits sets the
  // error; both give no value, and the update check is then skipped.
  if (digits.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string_view Splash::AppVersion() {
  return MOCHI_APP_VERSION;
}

}  // namespace mochi
