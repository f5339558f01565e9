#include "collection/TalkingCollectionCell.h"

#include <cmath>
#include <cstring>

#include "analytics/AnalyticsManager.h"
#include "collection/HtmlColor.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/ParentalGate.h"
#include "host/os/Log.h"
#include "host/net/WebRequest.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace mochi {

namespace {

using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;

host::RectTransform& Box(host::GameObject& o) { return *o.GetComponent<host::RectTransform>(); }

}  // namespace

void TalkingCollectionCell::Start() {
  // Cell → vertical layout → list area: the cell spans the list area, 3 to 1.
  host::GameObject* layout = Object().Parent();
  host::GameObject* area = layout ? layout->Parent() : nullptr;
  auto* areaBox = area ? area->GetComponent<host::RectTransform>() : nullptr;
  if (areaBox) {
    const float width = areaBox->Size().x;
    Box(Object()).SetSize({width, std::nearbyint(width / 3.0f)});
  }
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
    if (youtubeButton) youtubeButton->Object().SetActive(false);
  } else {
    youtubeUrl = url;
  }
}

void TalkingCollectionCell::SetNew(bool isNew) {
  if (newImage) newImage->SetActive(isNew);
}

void TalkingCollectionCell::SetTalking(const std::string& url, bool isFree) {
  if (!isFree && talkingButtonText) {
    talkingButtonText->text = TextOr(DataManager::Manager().GetText().COLLECTION_GET, "Get");
  }
  talkingUrl = url;
}

void TalkingCollectionCell::Colour(host::Graphic* graphic, const std::string& hex,
                                   const char* what) {
  if (!graphic) return;
  if (auto colour = ParseHtmlColor("#" + hex)) {
    graphic->color = *colour;
  } else {
    host::LogError("Collection: " + std::string(what) + " colour '" + hex +
                   "' is not a hexadecimal colour; the cell keeps its own");
  }
}

void TalkingCollectionCell::SetStyle(bool isFeatured, const ModelCellStyle& cellStyle) {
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

host::Task TalkingCollectionCell::cargaIcono(std::string url) {
  auto request = host::WebRequest::Create(url, host::WebKind::Image);
  // Local files only from the app's own embedded configuration host.
  request->AllowFiles(url.rfind("file://", 0) == 0 &&
                      ConfigHost(GetEngine()).rfind("file://", 0) == 0);
  request->Send();
  co_await request;
  const std::string name = nameCell ? nameCell->text : std::string();
  if (request->Result() != host::WebResult::Success || !request->Image()) {
    host::LogError("Collection: icon of '" + name + "' not loaded from " + url + " (" +
                   (request->Error().empty() ? "HTTP " + std::to_string(request->Status())
                                             : request->Error()) +
                   "); the placeholder stays");
    co_return;
  }
  if (!icon) co_return;
  auto sprite = host::Sprite::FromTexture(request->Image(), "icon " + name);
  sprite->pivot = {0.0f, 0.0f};
  icon->sprite = sprite;
  icon->color = glm::vec4(1.0f);
}

// Both links wait behind the parental gate; the event goes once the link has opened.
void TalkingCollectionCell::OpenYoutubeUrl() {
  OpenLinkBehindGate(GetEngine(), youtubeUrl, [name = nameCell ? nameCell->text : std::string()] {
    AnalyticsManager::Manager().SendInteractionEvent(Scene::Collection, Interaction::ButtonPressed,
                                                     "Youtube_" + name);
  });
}

void TalkingCollectionCell::OpenTalking() {
  OpenLinkBehindGate(GetEngine(), talkingUrl, [name = nameCell ? nameCell->text : std::string()] {
    AnalyticsManager::Manager().SendInteractionEvent(Scene::Collection, Interaction::ButtonPressed,
                                                     "GoToStore_" + name);
  });
}

}  // namespace mochi
