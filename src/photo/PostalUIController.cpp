#include "core/ui/Transition.h"
#include "photo/PostalUIController.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/media/Gallery.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/world/Camera.h"
#include "photo/ImageProcessing.h"

namespace mochi {

namespace {

void SetTouchable(const host::Ref<host::Button>& button, bool touchable) {
  if (host::Button* b = button.Get()) b->interactable = touchable;
}

}  // namespace

void PostalUIController::Awake() {
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
}

void PostalUIController::Start() {
  BannerManager::Start();
  if (!postalImages.empty()) {
    _imagePager = std::make_unique<ImagePager>(postalImages, postalContainer, infinitePager);
    host::Ref<host::Button> previous = buttonPrevious;
    host::Ref<host::Button> next = buttonNext;
    _imagePager->OnFirstItemReached.Add([previous](ImagePager&) { SetTouchable(previous, false); });
    _imagePager->OnLastItemReached.Add([next](ImagePager&) { SetTouchable(next, false); });
    _imagePager->OnCanGoBackAndForth.Add([previous, next](ImagePager&) {
      SetTouchable(previous, true);
      SetTouchable(next, true);
    });
    host::Ref<PostalUIController> self = RefAs<PostalUIController>();
    if (host::Button* b = buttonNext.Get()) {
      b->onClick.Add([self] {
        if (PostalUIController* c = self.Get(); c && c->Pager()) c->Pager()->Next();
      });
    }
    if (host::Button* b = buttonPrevious.Get()) {
      b->onClick.Add([self] {
        if (PostalUIController* c = self.Get(); c && c->Pager()) c->Pager()->Previous();
      });
    }
    SetTouchable(buttonPrevious, infinitePager);
  } else {
    if (host::Button* b = buttonNext.Get()) b->Object().SetActive(false);
    if (host::Button* b = buttonPrevious.Get()) b->Object().SetActive(false);
    host::Log("please provide images for the postal pager");
  }

  if (host::InputField* field = inputText.Get()) field->SetText(Greeting());

  EventManager::Manager().Listen(*this, Evento::EXIT);
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  host::Ref<PostalUIController> self = RefAs<PostalUIController>();
  if (host::Button* b = buttonSend.Get()) {
    b->onClick.Add([self] {
      if (PostalUIController* c = self.Get()) c->TakeScreenshot();
    });
  }
  if (host::Button* b = buttonBack.Get()) {
    b->onClick.Add([self] {
      if (PostalUIController* c = self.Get()) c->GoBack();
    });
  }
}

const std::string& PostalUIController::Greeting() const {
  static const std::string english = "A big hug from Mochi!";  // before the language file is read
  const std::string& greeting = DataManager::Manager().GetText().POSTAL_MESSASGE;
  return greeting.empty() ? english : greeting;
}

void PostalUIController::Update() {
  host::InputField* field = inputText.Get();
  if (field) {
    const bool focused = field->IsFocused();
    const std::string& greeting = Greeting();
    if (!inputFocus && focused && field->GetText() == greeting) {
      field->SetText("");
      inputFocus = true;
    } else if (inputFocus && !focused && field->GetText() == greeting) {
      inputFocus = false;  // a greeting typed back in is cleared again at the next focus
    }
  }
  // The back key first puts the keyboard away, as on a phone; pressed again it leaves.
  const bool typing = focusedLastFrame_ || (field && field->IsFocused());
  if (GetEngine().Input().BackPressed() && !typing) GoBack();
  focusedLastFrame_ = field && field->IsFocused();
}

void PostalUIController::SetButtonsShown(bool shown) {
  for (const auto* button : {&buttonBack, &buttonNext, &buttonPrevious, &buttonSend}) {
    if (host::Button* b = button->Get()) {
      // Paging buttons stay hidden in a room without postcards.
      const bool paging = button == &buttonNext || button == &buttonPrevious;
      b->Object().SetActive(shown && (!paging || _imagePager));
    }
  }
}

void PostalUIController::TakeScreenshot() {
  if (sharing_) return;
  host::Camera* cardCamera = camera.Get();
  if (!cardCamera) cardCamera = host::Camera::Main(GetEngine());
  if (host::InputField* field = inputText.Get()) field->Unfocus();  // no caret on the card
  SetButtonsShown(false);
  host::Log("started screenshot sharing");
  std::shared_ptr<host::Texture> card =
      cardCamera ? ImageProcessing::ImagePhoto(*cardCamera, 0) : nullptr;
  sharing_ = true;
  host::Ref<PostalUIController> self = RefAs<PostalUIController>();
  // The PNG is encoded on the file worker; the buttons come back when the sheet has closed.
  host::Gallery::Share(std::move(card), [self] {
    host::Log("ended screenshot sharing");
    if (PostalUIController* c = self.Get()) {
      c->sharing_ = false;
      c->SetButtonsShown(true);
    }
  });
}

void PostalUIController::GoBack() {
  if (closing_) return;
  closing_ = true;
  CloseCurtain(cortinilla);
}

void PostalUIController::Exit() {
  if (leaving_) return;
  leaving_ = true;
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

}  // namespace mochi
