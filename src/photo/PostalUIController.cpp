#include "photo/PostalUIController.h"
#include "core/ui/Transition.h"

#include <algorithm>
#include <cmath>
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/ui/Palette.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/media/Gallery.h"
#include "host/os/Input.h"
#include "host/os/Log.h"

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "photo/ImageProcessing.h"

namespace mochi {

namespace {

// Leaves the button visible and only switches its response to touch; an unset Ref is skipped.
void SetTouchable(const host::Ref<host::Button>& button, bool touchable) {
  if (host::Button* b = button.Get()) b->interactable = touchable;
}

/// Room kept between the card and the buttons above and below it, and the screen's sides (UI
/// units).
constexpr float kCardMargin = 24.0f;
/// The character count's ink; raspberry once the card is full.
constexpr glm::vec4 kCountInk = WithAlpha(kWine, 0.8f);
constexpr glm::vec4 kCountFull = kRaspberry;

/// The lowest and highest coordinate along `axis` (0: x, 1: y) of an element's corners in its
/// canvas (UI units).
glm::vec2 Extent(const host::RectTransform& rect, int axis) {
  glm::vec2 corners[4];
  rect.CanvasCorners(corners);
  glm::vec2 extent{corners[0][axis], corners[0][axis]};
  for (const glm::vec2& c : corners) {
    extent = {std::min(extent.x, c[axis]), std::max(extent.y, c[axis])};
  }
  return extent;
}
constexpr int kAcross = 0, kUp = 1;

/// Characters (UTF-8 code points) of `text`.
int CountCharacters(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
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
    // These handlers run after Start has returned, so they hold their own copies of the button
    // Refs.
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
    // The listeners were added after the pager was built, so the opening state is set by hand: a
    // pager that does not wrap has nothing before its first card.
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

void PostalUIController::ResizeScreen() {
  BannerManager::ResizeScreen();
  FitCard();
}

void PostalUIController::FitCard() {
  host::RectTransform* cardRect = card.Get();
  host::Canvas* buttonsCanvas = canvas.Get();
  host::Canvas* cardCanvas = cardRect ? cardRect->GetCanvas() : nullptr;
  if (!cardRect || !buttonsCanvas || !cardCanvas) {
    host::LogError("Postcards: the card or a canvas is missing; the card keeps its place");
    return;
  }
  // The back button's lower and right edges, and the row of buttons under the card, in the
  // buttons' canvas.
  const glm::vec2 size = buttonsCanvas->Size();
  float underBack = size.y;
  float backRight = 0.0f;
  if (host::Button* back = buttonBack.Get()) {
    const auto& rect = *back->GetComponent<host::RectTransform>();
    underBack = std::min(underBack, Extent(rect, kUp).x);
    backRight = Extent(rect, kAcross).y;
  }
  float bottom = 0.0f;
  float rowLeft = size.x;
  float rowRight = 0.0f;
  for (const host::Ref<host::Button>* b : {&buttonPrevious, &buttonSend, &buttonNext}) {
    if (host::Button* button = b->Get()) {
      const auto& rect = *button->GetComponent<host::RectTransform>();
      bottom = std::max(bottom, Extent(rect, kUp).y);
      rowLeft = std::min(rowLeft, Extent(rect, kAcross).x);
      rowRight = std::max(rowRight, Extent(rect, kAcross).y);
    }
  }
  const bool hasRow = rowRight > rowLeft;
  // The card goes under the back button, centred; or, where the screen is wide enough (tablets),
  // beside it up to the top, centred in the room right of it with the row of buttons following
  // it. Each place is a band over the row: its top, its left side (its right side is the
  // screen's), and how much larger the card must come out there than in the place before it.
  struct Band {
    float top, left;
    float gain;
    bool movesRow;
  };
  const Band bands[] = {{underBack, 0.0f, 1.0f, false}, {size.y, backRight, 1.05f, true}};
  const glm::vec2 cardSize = cardRect->Size();
  float scale = 0.0f;
  float centreX = size.x * 0.5f;
  float top = size.y;
  bool moveRow = false;
  for (const Band& band : bands) {
    if (band.movesRow && !hasRow) continue;
    const float width = size.x - band.left - 2.0f * kCardMargin;
    const float height = band.top - bottom - 2.0f * kCardMargin;
    const float fits = std::clamp(std::min(height / cardSize.y, width / cardSize.x), 0.1f, 1.0f);
    if (fits <= scale * band.gain) continue;
    scale = fits;
    centreX = band.left + kCardMargin + width * 0.5f;
    top = band.top;
    moveRow = band.movesRow;
  }
  if (moveRow) {
    // The row of buttons moves with the card, as far as the screen's edge lets it.
    const float shift =
        std::clamp(centreX - size.x * 0.5f, kCardMargin - rowLeft, size.x - kCardMargin - rowRight);
    for (const host::Ref<host::Button>* b : {&buttonPrevious, &buttonSend, &buttonNext}) {
      if (host::Button* button = b->Get()) {
        button->GetComponent<host::RectTransform>()->anchoredPosition.x += shift;
      }
    }
  }
  // The card canvas shares the screen; its units may differ from the buttons' canvas.
  const float units = cardCanvas->Size().y / size.y;
  cardRect->anchorMin = cardRect->anchorMax = cardRect->pivot = {0.5f, 0.5f};
  cardRect->anchoredPosition = {(centreX - size.x * 0.5f) * units,
                                ((top + bottom) * 0.5f - size.y * 0.5f) * units};
  cardRect->Object().transform.localScale = {scale, scale, 1.0f};
  host::Log("Postcards: the card fits between the buttons at " + std::to_string(scale) +
            " of its size");

  // The count sits under the writing strip's right end, in the card's margin.
  host::Text* count = characterCount.Get();
  host::InputField* field = inputText.Get();
  if (!count || !field) return;
  glm::vec2 corners[4];
  field->GetComponent<host::RectTransform>()->CanvasCorners(corners);
  auto* countRect = count->GetComponent<host::RectTransform>();
  countRect->anchorMin = countRect->anchorMax = {0.0f, 0.0f};
  countRect->pivot = {1.0f, 1.0f};
  countRect->anchoredPosition = corners[3] / units;  // bottom right
  countRect->Object().transform.localScale = {scale, scale, 1.0f};
  count->Object().SetActive(false);
}

void PostalUIController::ShowCharacterCount() {
  host::Text* count = characterCount.Get();
  host::InputField* field = inputText.Get();
  if (!count || !field) return;
  const bool shown = field->IsFocused() && field->characterLimit > 0 && !sharing_;
  if (count->Object().ActiveSelf() != shown) count->Object().SetActive(shown);
  if (!shown) return;
  const int n = CountCharacters(field->GetText());
  count->text = std::to_string(n) + " / " + std::to_string(field->characterLimit);
  count->color = n >= field->characterLimit ? kCountFull : kCountInk;
}

const std::string& PostalUIController::Greeting() const {
  // Static because a reference to it is returned and must outlive the call.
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
  ShowCharacterCount();
  // The back key first puts the keyboard away, as on a phone; pressed again it leaves.
  const bool typing = focusedLastFrame_ || (field && field->IsFocused());
  if (GetEngine().Input().BackPressed() && !typing) GoBack();
  focusedLastFrame_ = field && field->IsFocused();
}

void PostalUIController::SetButtonsShown(bool shown) {
  // The list holds the members' addresses, which lets the loop tell the paging buttons apart by
  // comparing pointers.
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
  host::Gallery::Share(GetEngine(), std::move(card), [self] {
    host::Log("ended screenshot sharing");
    if (PostalUIController* c = self.Get()) {
      c->sharing_ = false;
      c->SetButtonsShown(true);
    }
  });
}

void PostalUIController::GoBack() {
  // Never reset, so further taps or back presses cannot close the curtain twice.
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
