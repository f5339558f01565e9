#include "collection/ShowCollection.h"

#include <cmath>
#include <memory>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "collection/TalkingCollectionCell.h"
#include "collection/TalkingCollectionControler.h"
#include "core/DataManager.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/RecycledRows.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {

// The app's palette (assets/art/README.md).
constexpr glm::vec4 kCream{1.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1.0f};
constexpr glm::vec4 kMint{0xDD / 255.0f, 0xF3 / 255.0f, 0xEE / 255.0f, 1.0f};
constexpr glm::vec4 kPlum{0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 1.0f};
constexpr glm::vec4 kRaspberry{0xD9 / 255.0f, 0x50 / 255.0f, 0x7A / 255.0f, 1.0f};
constexpr glm::vec4 kSunny{1.0f, 0xD2 / 255.0f, 0x5A / 255.0f, 1.0f};
constexpr glm::vec4 kLavender{0x9B / 255.0f, 0x82 / 255.0f, 0xF5 / 255.0f, 1.0f};
constexpr float kHeaderHeight = 220.0f;

host::RectTransform& Box(host::GameObject& o) {
  return *o.GetComponent<host::RectTransform>();
}

host::SpriteRef Ui(host::Engine& engine, const char* name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/ui", name);
}

host::Text& AddText(host::GameObject& o, const std::string& text, float size, glm::vec4 colour,
                    host::TextAnchor alignment = host::TextAnchor::MiddleCenter) {
  auto& label = o.AddComponent<host::Text>();
  label.text = text;
  label.fontSize = size;
  label.fontStyle = host::FontStyle::Bold;
  label.color = colour;
  label.alignment = alignment;
  return label;
}

/// A pill button with a label; returns the button, `label` gets its text.
host::Button& PillButton(host::Engine& engine, host::GameObject& parent, const char* name,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour,
                         const std::string& text, host::Text** label) {
  host::GameObject& o = host::CreateUiElement(engine, name, parent);
  Box(o).Place(anchor, position, size);
  auto& image = o.AddComponent<host::Image>();
  image.sprite = Ui(engine, "ui_cell_frame");
  image.type = host::Image::Type::Sliced;
  image.color = colour;
  auto& button = o.AddComponent<host::Button>();
  host::GameObject& t = host::CreateUiElement(engine, "Text", o);
  Box(t).Stretch();
  host::Text& l = AddText(t, text, size.y * 0.42f, kCream);
  if (label) *label = &l;
  return button;
}

}  // namespace

host::Prefab CollectionCellPrefab() {
  return [](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& cell = parent ? host::CreateUiElement(engine, "CollectionCell", *parent)
                                    : engine.CreateObject("CollectionCell");
    if (!cell.GetComponent<host::RectTransform>()) cell.AddComponent<host::RectTransform>();
    cell.layer = host::GameObject::kUiLayer;
    Box(cell).SetSize({1080.0f, 360.0f});
    auto& c = cell.AddComponent<TalkingCollectionCell>();
    c.featured = Ui(engine, "ui_cell_featured");
    const LanguageTexts& texts = DataManager::Manager().GetText();

    host::GameObject& frame = host::CreateUiElement(engine, "Frame", cell);
    Box(frame).Stretch({40.0f, 15.0f, 40.0f, 15.0f});
    auto& frameImage = frame.AddComponent<host::Image>();
    frameImage.sprite = Ui(engine, "ui_cell_frame");
    frameImage.type = host::Image::Type::Sliced;
    frameImage.color = kLavender;
    c.frame = frameImage.RefAs<host::Image>();

    host::GameObject& back = host::CreateUiElement(engine, "Background", frame);
    Box(back).Stretch({14.0f, 14.0f, 14.0f, 14.0f});
    auto& backImage = back.AddComponent<host::Image>();
    backImage.sprite = Ui(engine, "ui_cell_frame");
    backImage.type = host::Image::Type::Sliced;
    backImage.color = kCream;
    c.background = backImage.RefAs<host::Image>();

    host::GameObject& icon = host::CreateUiElement(engine, "Icon", frame);
    Box(icon).Place({0.0f, 0.5f}, {40.0f, 0.0f}, {250.0f, 250.0f});
    auto& iconImage = icon.AddComponent<host::Image>();
    iconImage.sprite = Ui(engine, "ui_icon_placeholder");
    c.icon = iconImage.RefAs<host::Image>();

    host::GameObject& name = host::CreateUiElement(engine, "Name", frame);
    Box(name).Place({0.0f, 1.0f}, {320.0f, -40.0f}, {560.0f, 100.0f});
    c.nameCell = AddText(name, "", 62.0f, kPlum, host::TextAnchor::MiddleLeft).RefAs<host::Text>();

    host::GameObject& badge = host::CreateUiElement(engine, "New", frame);
    Box(badge).Place({1.0f, 1.0f}, {-24.0f, -24.0f}, {130.0f, 64.0f});
    auto& badgeImage = badge.AddComponent<host::Image>();
    badgeImage.sprite = Ui(engine, "ui_cell_frame");
    badgeImage.type = host::Image::Type::Sliced;
    badgeImage.color = kSunny;
    host::GameObject& badgeText = host::CreateUiElement(engine, "Text", badge);
    Box(badgeText).Stretch();
    AddText(badgeText, TextOr(texts.COLLECTION_NEW, "NEW"), 34.0f, kPlum);
    c.newImage = badge.GetRef();

    c.youtubeButton =
        PillButton(engine, frame, "YoutubeButton", {0.0f, 0.0f}, {320.0f, 40.0f}, {250.0f, 100.0f},
                   kRaspberry, TextOr(texts.COLLECTION_VIDEO, "Video"), nullptr)
            .RefAs<host::Button>();
    host::Text* storeLabel = nullptr;
    c.talkingButton =
        PillButton(engine, frame, "StoreButton", {0.0f, 0.0f}, {600.0f, 40.0f}, {300.0f, 100.0f},
                   kLavender, TextOr(texts.COLLECTION_FREE, "Free"), &storeLabel)
            .RefAs<host::Button>();
    c.talkingButtonText = storeLabel->RefAs<host::Text>();
    return cell;
  };
}

host::Task ShowCollection(host::Ref<host::GameObject> verticalLayout, host::Prefab cellTemplate) {
  DataManager& data = DataManager::Manager();
  for (int tries = 0; !data.collection && tries < 200; ++tries) co_await host::NextFrame{};
  if (!data.collection) {
    host::LogError("Collection: the collection file did not arrive; the list stays empty");
    co_return;
  }
  if (!verticalLayout) co_return;
  host::Engine& engine = verticalLayout->GetEngine();
  // The records that get a cell, in file order; the list may be replaced meanwhile.
  auto shown = std::make_shared<std::vector<ModelCell>>();
  for (const ModelCell& record : data.collection->collection) {
    if (engine.Os().IsAppInstalled(record.packageName)) {
      AnalyticsManager::Manager().SendDesignEvent("AppInstalled_" + record.name,
                                                  AnalyticsManager::Scene::Collection);
      continue;
    }
    if (record.enabled) shown->push_back(record);
  }
  // Cells are made only for the part of the list in view and set up again for the records that
  // scroll into view: a long collection costs the cells of one screen.
  auto* rows = verticalLayout->GetComponent<RecycledRows>();
  if (!rows) rows = &verticalLayout->AddComponent<RecycledRows>();
  // As a cell sizes itself: a third of the list area's width.
  rows->rowHeightOf = [area = host::Ref<host::GameObject>(verticalLayout->Parent()
                                                              ? verticalLayout->Parent()->GetRef()
                                                              : host::Ref<host::GameObject>())] {
    auto* box = area ? area->GetComponent<host::RectTransform>() : nullptr;
    return box ? std::nearbyint(box->Size().x / 3.0f) : 360.0f;
  };
  rows->makeRow = [cellTemplate](host::GameObject& content) -> host::GameObject& {
    host::GameObject& object = content.GetEngine().Instantiate(cellTemplate, &content);
    object.transform.localScale = glm::vec3(1.0f);
    if (!object.GetComponent<TalkingCollectionCell>()) {
      host::LogError("Collection: the cell template has no TalkingCollectionCell");
    }
    return object;
  };
  rows->bindRow = [shown](host::GameObject& object, std::size_t index) {
    if (auto* cell = object.GetComponent<TalkingCollectionCell>()) cell->Bind((*shown)[index]);
  };
  rows->SetCount(shown->size());
  if (auto* box = verticalLayout->GetComponent<host::RectTransform>()) host::ForceLayout(*box);
}

CollectionPanel BuildCollectionPanel(host::Engine& engine, host::GameObject& canvas,
                                     host::Ref<host::GameObject> mochi) {
  host::GameObject& panel = host::CreateUiElement(engine, "Collection", canvas);
  host::RectTransform& box = Box(panel);
  box.anchorMin = box.anchorMax = box.pivot = {0.0f, 0.0f};
  panel.AddComponent<host::Image>().color = kMint;  // shields the room behind
  auto& mover = panel.AddComponent<MoveUIelement>();
  mover.puntoFinal = {0.0f, 0.0f};
  mover.tiempoDeTransicion = 0.5f;
  mover.initEvent = Evento::SCREEN_COLLECTION;

  host::GameObject& header = host::CreateUiElement(engine, "Cabecera", panel);
  host::RectTransform& headerBox = Box(header);
  headerBox.anchorMin = {0.0f, 1.0f};
  headerBox.anchorMax = {1.0f, 1.0f};
  headerBox.pivot = {0.5f, 1.0f};
  headerBox.sizeDelta = {0.0f, kHeaderHeight};
  header.AddComponent<host::Image>().color = kRaspberry;
  host::GameObject& title = host::CreateUiElement(engine, "Title", header);
  Box(title).Stretch({200.0f, 0.0f, 200.0f, 0.0f});
  AddText(title, TextOr(DataManager::Manager().GetText().COLLECTION_TITLE, "More apps"), 80.0f,
          kCream);
  host::GameObject& exit = host::CreateUiElement(engine, "ExitButton", header);
  Box(exit).Place({0.0f, 0.5f}, {40.0f, 0.0f}, {150.0f, 150.0f});
  exit.AddComponent<host::Image>().sprite = Ui(engine, "ui_button_round_off");
  auto& exitButton = exit.AddComponent<host::Button>();
  host::GameObject& exitIcon = host::CreateUiElement(engine, "Icon", exit);
  Box(exitIcon).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
  auto& exitIconImage = exitIcon.AddComponent<host::Image>();
  exitIconImage.sprite = Ui(engine, "ui_icon_back");
  exitIconImage.raycastTarget = false;

  host::GameObject& list = host::CreateUiElement(engine, "CollectionList", panel);
  host::RectTransform& listBox = Box(list);
  listBox.anchorMin = listBox.anchorMax = {0.5f, 0.0f};
  listBox.pivot = {0.5f, 0.0f};
  list.AddComponent<host::Image>().color = glm::vec4(0.0f);  // catches drags between cells
  list.AddComponent<host::RectMask>();
  host::GameObject& content = host::CreateUiElement(engine, "VerticalLayout", list);
  host::RectTransform& contentBox = Box(content);
  contentBox.anchorMin = {0.0f, 1.0f};
  contentBox.anchorMax = {1.0f, 1.0f};
  contentBox.pivot = {0.5f, 1.0f};
  contentBox.sizeDelta = {0.0f, 0.0f};
  auto& layout = content.AddComponent<host::VerticalLayoutGroup>();
  layout.padding = {0.0f, 40.0f, 0.0f, 30.0f};
  layout.spacing = 10.0f;
  layout.fitHeight = true;
  auto& scroll = list.AddComponent<host::ScrollRect>();
  scroll.horizontal = false;
  scroll.content = contentBox.RefAs<host::RectTransform>();

  auto& controler = panel.AddComponent<TalkingCollectionControler>();
  controler.canvas = canvas.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  controler.cabecera = headerBox.RefAs<host::RectTransform>();
  controler.collectionList = listBox.RefAs<host::RectTransform>();
  controler.listLayout = layout.RefAs<host::VerticalLayoutGroup>();
  controler.exitButton = exitButton.RefAs<host::Button>();
  controler.mochi = std::move(mochi);
  return {panel.GetRef(), content.GetRef()};
}

}  // namespace mochi
