/*
 * Shows one collection record in a cell that is reused as the list scrolls. Bind first saves the
 * template's look, or restores it on later calls, then applies the record through the setters and
 * starts the icon download. Downloads for earlier records may still be running, so cargaIcono
 * compares its address with iconUrl_ before touching the cell. The click handlers are added once,
 * in Start, and read the addresses held at the moment of the click, so binding again needs no new
 * handlers.
 */
#include "collection/TalkingCollectionCell.h"

#include <cmath>
#include <cstring>

#include "analytics/AnalyticsManager.h"
#include "collection/HtmlColor.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/ParentalGate.h"
#include "core/ui/UiKit.h"
#include "host/net/RemotePictures.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace mochi {

namespace {

using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;

}  // namespace

void TalkingCollectionCell::Start() {
  // Cell → vertical layout → list area: the cell spans the list area, 3 to 1.
  host::GameObject* layout = Object().Parent();
  host::GameObject* area = layout ? layout->Parent() : nullptr;
  auto* areaBox = area ? area->GetComponent<host::RectTransform>() : nullptr;
  // Without a list area the cell keeps the size its prefab gave it.
  if (areaBox) {
    const float width = areaBox->Size().x;
    kit::Box(Object()).SetSize({width, std::nearbyint(width / 3.0f)});
  }
  // The handlers hold a reference that can be tested, so a click arriving after the cell is gone
  // does nothing.
  host::Ref<TalkingCollectionCell> self = RefAs<TalkingCollectionCell>();
  if (youtubeButton) {
    youtubeButton->onClick.Add([self] {
      if (self) self->OpenYoutubeUrl();
    });
  }
  if (talkingButton) {
    talkingButton->onClick.Add([self] {
      if (self) self->OpenTalking();
    });
  }
}

void TalkingCollectionCell::SetName(const std::string& nameData) {
  if (nameCell) nameCell->text = nameData;
}

void TalkingCollectionCell::SetYoutube(const std::string& url) {
  if (url.empty()) {
    // Leaves youtubeUrl as it was; Bind clears it and shows the button again before the next
    // record.
    if (youtubeButton) youtubeButton->Object().SetActive(false);
  } else {
    youtubeUrl = url;
  }
}

void TalkingCollectionCell::SetNew(bool isNew) {
  if (newImage) newImage->SetActive(isNew);
}

void TalkingCollectionCell::SetTalking(const std::string& url, bool isFree) {
  // Only the label for records that are not free is written. A free record relies on the
  // template's label, which Bind has restored by then.
  if (!isFree && talkingButtonText) {
    talkingButtonText->text = TextOr(DataManager::Manager().GetText().COLLECTION_GET, "Get");
  }
  talkingUrl = url;
}

void TalkingCollectionCell::Colour(host::Graphic* graphic, const std::string& hex,
                                   const char* what) {
  if (!graphic) return;
  // The records hold the digits without the '#' that the parser requires.
  if (auto colour = ParseHtmlColor("#" + hex)) {
    graphic->color = *colour;
  } else {
    host::LogError("Collection: " + std::string(what) + " colour '" + hex +
                   "' is not a hexadecimal colour; the cell keeps its own");
  }
}

void TalkingCollectionCell::SetStyle(bool isFeatured, const ModelCellStyle& cellStyle) {
  // A featured record ignores its own style colours: the picture is drawn untinted on white, the
  // background is hidden, and the name keeps the template's colour.
  if (isFeatured) {
    if (frame) {
      frame->sprite = featured;
      frame->color = glm::vec4(1.0f);
    }
    if (background) background->Object().SetActive(false);
    return;
  }
  Colour(frame.Get(), cellStyle.frameColor, "frame");
  Colour(background.Get(), cellStyle.backgroundColor, "background");
  Colour(nameCell.Get(), cellStyle.textColor, "text");
}

glm::ivec2 TalkingCollectionCell::IconPixels() const {
  // The icon's box at the canvas's scale now, and a margin for a later, larger screen.
  constexpr float kMargin = 1.25f;
  host::RectTransform* box = icon ? icon->Rect() : nullptr;
  host::Canvas* canvas = box ? box->GetCanvas() : nullptr;
  // Without an icon or a canvas there is nothing to measure, so a fixed size is requested.
  if (!box || !canvas) return {512, 512};
  const glm::vec2 pixels = box->Size() * canvas->ScaleFactor() * kMargin;
  // A 250 unit box at scale 1 gives 312.5, rounded up to 313 pixels; at scale 4 it would be 1250
  // and is held at 1024.
  return glm::clamp(glm::ivec2(glm::ceil(pixels)), glm::ivec2(16), glm::ivec2(1024));
}

void TalkingCollectionCell::Bind(const ModelCell& record) {
  // The look must be saved before any setter runs, or the first record's colours would become the
  // template. Later calls put everything back first, because the setters change only what a record
  // asks for; a plain record after a featured one would otherwise keep the featured frame.
  if (!template_) {
    TemplateLook look;
    if (frame) {
      look.frameSprite = frame->sprite;
      look.frameColor = frame->color;
    }
    if (background) look.backgroundColor = background->color;
    if (nameCell) look.nameColor = nameCell->color;
    if (icon) {
      look.icon = icon->sprite;
      look.iconColor = icon->color;
    }
    if (talkingButtonText) look.storeLabel = talkingButtonText->text;
    template_ = std::move(look);
  } else {
    if (frame) {
      frame->sprite = template_->frameSprite;
      frame->color = template_->frameColor;
    }
    if (background) {
      background->color = template_->backgroundColor;
      background->Object().SetActive(true);
    }
    if (nameCell) nameCell->color = template_->nameColor;
    if (icon) {
      icon->sprite = template_->icon;
      icon->color = template_->iconColor;
    }
    if (talkingButtonText) talkingButtonText->text = template_->storeLabel;
    if (youtubeButton) youtubeButton->Object().SetActive(true);
    youtubeUrl.clear();
  }
  SetName(record.name);
  SetYoutube(record.youtube);
  SetNew(record.isNew);
  SetTalking(record.url, record.isFree);
  SetStyle(record.isFeatured, record.cellStyle);
  StartSequence(cargaIcono(record.icon));
}

// `url` is a copy, since the task goes on after Bind has returned and the record may be gone.
host::Task TalkingCollectionCell::cargaIcono(std::string url) {
  iconUrl_ = url;
  // Local files only from the app's own embedded configuration host.
  const bool allowFiles =
      url.rfind("file://", 0) == 0 && ConfigHost(GetEngine()).rfind("file://", 0) == 0;
  // Cells that show the same icon share one download and one picture.
  auto picture = GetEngine().Service<host::RemotePictures>().Load(url, IconPixels(), allowFiles);
  co_await picture;
  const std::string name = nameCell ? nameCell->text : std::string();
  // Another record was bound during the download, so this result is dropped without logging, even
  // if it failed. Its own download fills the icon.
  if (iconUrl_ != url) co_return;
  if (!picture->Picture()) {
    host::LogError("Collection: icon of '" + name + "' not loaded from " + url + " (" +
                   picture->Error() + "); the placeholder stays");
    co_return;
  }
  if (!icon || iconUrl_ != url) co_return;  // the cell shows another record now
  // The picture may be shared between cells, but each cell wraps it in a sprite of its own.
  auto sprite = host::Sprite::FromTexture(picture->Picture(), "icon " + name);
  sprite->pivot = {0.0f, 0.0f};
  icon->sprite = sprite;
  // White removes any tint the placeholder had.
  icon->color = glm::vec4(1.0f);
}

// Both links wait behind the parental gate; the event goes once the link has opened.
void TalkingCollectionCell::OpenYoutubeUrl() {
  // The name is copied at the click, because the cell may show another record by the time the gate
  // is passed; the event then still names the app that was chosen.
  OpenLinkBehindGate(GetEngine(), youtubeUrl, [name = nameCell ? nameCell->text : std::string()] {
    AnalyticsManager::Manager().SendInteractionEvent(Scene::Collection, Interaction::ButtonPressed,
                                                     "Youtube_" + name);
  });
}

void TalkingCollectionCell::OpenTalking() {
  // Captures the name at the click for the same reason; a cell named "Abc" reports
  // "GoToStore_Abc".
  OpenLinkBehindGate(GetEngine(), talkingUrl, [name = nameCell ? nameCell->text : std::string()] {
    AnalyticsManager::Manager().SendInteractionEvent(Scene::Collection, Interaction::ButtonPressed,
                                                     "GoToStore_" + name);
  });
}

}  // namespace mochi
