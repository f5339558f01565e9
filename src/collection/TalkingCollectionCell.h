#pragma once
// One app of the collection screen: its name, icon (downloaded), "new" badge, a video button and
// a store button. Made from a template (CollectionCellPrefab) by the list builder, which sets it
// up through the setters below. A cell is as wide as the list and a third of that tall.

#include <optional>
#include <string>

#include "core/RemoteModels.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace mochi {

class TalkingCollectionCell : public host::Component {
 public:
  host::Ref<host::Text> nameCell;
  host::Ref<host::Button> youtubeButton;
  host::Ref<host::GameObject> newImage;
  host::Ref<host::Button> talkingButton;
  host::Ref<host::Text> talkingButtonText;
  /// The frame picture of featured cells.
  host::SpriteRef featured;
  host::Ref<host::Image> frame;
  host::Ref<host::Image> background;
  host::Ref<host::Image> icon;
  std::string youtubeUrl;
  std::string talkingUrl;

  void Start() override;

  void SetName(const std::string& nameData);
  /// The empty text hides the video button.
  void SetYoutube(const std::string& url);
  void SetNew(bool isNew);
  /// A paid app's store button reads "Get" (COLLECTION_GET of the language file); a free one
  /// keeps the template's label.
  void SetTalking(const std::string& url, bool isFree);
  /// Featured: the featured frame and no background, colours ignored. Otherwise the three
  /// colours; one that does not parse keeps the template's colour (logged).
  void SetStyle(bool isFeatured, const ModelCellStyle& cellStyle);
  /// Downloads the icon, scaled down to the size it is drawn at; cells with the same address
  /// share one picture. A failed download or picture keeps the template's placeholder (logged).
  host::Task cargaIcono(std::string url);

  /// Shows `record`: the template's look first (a cell shows one record after another as the
  /// list scrolls), then the setters in order and the icon download.
  void Bind(const ModelCell& record);

  void OpenYoutubeUrl();
  void OpenTalking();

 private:
  /// What the template showed before a first record was bound.
  struct TemplateLook {
    host::SpriteRef frameSprite;
    glm::vec4 frameColor{1.0f};
    glm::vec4 backgroundColor{1.0f};
    glm::vec4 nameColor{1.0f};
    host::SpriteRef icon;
    glm::vec4 iconColor{1.0f};
    std::string storeLabel;
  };
  std::optional<TemplateLook> template_;
  /// The address of the icon shown; a download for an earlier record is dropped.
  std::string iconUrl_;
  /// The icon's size on the screen, in pixels.
  glm::ivec2 IconPixels() const;
  void Colour(host::Graphic* graphic, const std::string& hex, const char* what);
};

/// The cell template: a cream card with a coloured frame, the icon on the left (a placeholder
/// until it arrives), the name, a "NEW" badge, and the video and store buttons.
host::Prefab CollectionCellPrefab();

}  // namespace mochi
