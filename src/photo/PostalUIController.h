#pragma once
// The postcard room's controller: a pager over the postcard pictures, the greeting in the card's
// text field (cleared the first time the child focuses it), sending the card (drawn without the
// buttons into a picture handed to the share sheet), and back home through "AdsScene".

#include <memory>
#include <vector>

#include "core/geometry/BannerManager.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"
#include "photo/ImagePager.h"

namespace mochi {

class PostalUIController : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("Exit", &PostalUIController::Exit))

  // Scene data.
  host::Ref<host::GameObject> cortinilla;
  host::Ref<host::Button> buttonPrevious, buttonNext, buttonSend, buttonBack;
  host::Ref<host::InputField> inputText;
  std::vector<host::SpriteRef> postalImages;
  host::Ref<host::Image> postalContainer;
  bool infinitePager = false;
  /// Draws the card and its text, not the buttons.
  host::Ref<host::Camera> camera;
  /// The card on its own canvas (which `camera` draws): when the room starts it is scaled and
  /// centred into the band between the top and the bottom buttons, once those have moved clear of
  /// the banner and the reserved strip, so no button lies over the card or its text field.
  host::Ref<host::RectTransform> card;
  /// "12 / 60" on the buttons' canvas under the card's writing strip while the child types: it
  /// turns raspberry when the field holds as many characters as it takes. Never in the picture.
  host::Ref<host::Text> characterCount;

  /// The greeting has been cleared by focusing the field.
  bool inputFocus = false;

  /// Activates the curtain.
  void Awake() override;
  void Start() override;
  void Update() override;
  /// The common model for the buttons, then the card fitted between them.
  void ResizeScreen() override;

  /// Hides the buttons, draws the card into a picture and hands it to the share sheet; the
  /// buttons come back when sharing has ended.
  void TakeScreenshot();
  /// Closes the curtain; its EXIT leaves.
  void GoBack();
  void Exit();

  ImagePager* Pager() const { return _imagePager.get(); }
  /// A card is with the share sheet.
  bool IsSharing() const { return sharing_; }

 private:
  void SetButtonsShown(bool shown);
  void FitCard();
  void ShowCharacterCount();
  const std::string& Greeting() const;

  std::unique_ptr<ImagePager> _imagePager;
  bool sharing_ = false;
  bool leaving_ = false;
  bool closing_ = false;
  bool focusedLastFrame_ = false;
};

}  // namespace mochi
