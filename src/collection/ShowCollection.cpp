/*
 * Builds the collection screen and fills its list. BuildCollectionPanel lays out the header and
 * the scrolling list and returns the content object that ShowCollection takes as its
 * `verticalLayout`. ShowCollection waits for the records, copies those to be listed, and gives
 * RecycledRows three callbacks: one measures a row, one makes a cell from the template, and one
 * binds a record to it. The copied records are shared with the binding callback, so scrolling
 * keeps working after the task has ended and does not depend on the data manager's list.
 */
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
#include "core/ui/UiKit.h"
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

using namespace kit;

constexpr float kHeaderHeight = 220.0f;

/// Bold words of `colour`, aligned in their box.
TextLook Words(float size, glm::vec4 colour,
               host::TextAnchor alignment = host::TextAnchor::MiddleCenter) {
  return {.size = size, .colour = colour, .bold = true, .alignment = alignment};
}

/// A pill button on the cell frame's picture with a label; returns the button, `label` gets
/// its text.
host::Button& CellButton(host::Engine& engine, host::GameObject& parent, const char* name,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour,
                         const std::string& text, host::Text** label) {
  host::Button& button = PillButton(engine, name, parent, anchor, position, size, colour,
                                    UiSprite(engine, "ui_cell_frame"));
  // The label is sized from the button's height: a height of 100 gives text of size 42.
  host::Text& l =
      AddText(FillingElement(engine, "Text", button.Object()), text, Words(size.y * 0.42f, kCream));
  if (label) *label = &l;
  return button;
}

}  // namespace

// The looks and texts set here are the cell's template look. TalkingCollectionCell saves them at
// its first Bind and restores them before each later record, so a change here also changes what a
// reused cell falls back to.
host::Prefab CollectionCellPrefab() {
  return [](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& cell = parent ? host::CreateUiElement(engine, "CollectionCell", *parent)
                                    : engine.CreateObject("CollectionCell");
    // The branch without a parent makes a plain object, which needs a RectTransform before Box can
    // size it.
    if (!cell.GetComponent<host::RectTransform>()) cell.AddComponent<host::RectTransform>();
    cell.layer = host::GameObject::kUiLayer;
    // A starting size in the 3 to 1 shape; the cell's Start replaces it with one taken from the
    // list area's width.
    Box(cell).SetSize({1080.0f, 360.0f});
    auto& c = cell.AddComponent<TalkingCollectionCell>();
    // Kept aside rather than shown: SetStyle puts it on the frame when a record is featured.
    c.featured = UiSprite(engine, "ui_cell_featured");
    const LanguageTexts& texts = DataManager::Manager().GetText();

    host::GameObject& frame = FillingElement(engine, "Frame", cell, {40.0f, 15.0f, 40.0f, 15.0f});
    c.frame = SlicedPicture(frame, UiSprite(engine, "ui_cell_frame"), Touches::Catch, kLavender)
                  .RefAs<host::Image>();

    // Inset by 14 all round, so the frame's colour stays visible as a rim. It is an object of its
    // own because featured cells switch it off.
    host::GameObject& back =
        FillingElement(engine, "Background", frame, {14.0f, 14.0f, 14.0f, 14.0f});
    c.background = SlicedPicture(back, UiSprite(engine, "ui_cell_frame"), Touches::Catch, kCream)
                       .RefAs<host::Image>();

    // Shows the placeholder until the record's own icon has loaded, and keeps it if loading fails.
    host::GameObject& icon =
        Element(engine, "Icon", frame, {0.0f, 0.5f}, {40.0f, 0.0f}, {250.0f, 250.0f});
    c.icon =
        Picture(icon, UiSprite(engine, "ui_icon_placeholder"), Touches::Catch).RefAs<host::Image>();

    c.nameCell = Label(engine, "Name", frame, {0.0f, 1.0f}, {320.0f, -40.0f}, {560.0f, 100.0f}, "",
                       Words(62.0f, kPlum, host::TextAnchor::MiddleLeft))
                     .RefAs<host::Text>();

    host::GameObject& badge =
        Element(engine, "New", frame, {1.0f, 1.0f}, {-24.0f, -24.0f}, {130.0f, 64.0f});
    SlicedPicture(badge, UiSprite(engine, "ui_cell_frame"), Touches::Catch, kSunny);
    AddText(FillingElement(engine, "Text", badge), TextOr(texts.COLLECTION_NEW, "NEW"),
            Words(34.0f, kPlum));
    // Refers to the whole badge object, so SetNew shows or hides its picture and its text
    // together.
    c.newImage = badge.GetRef();

    c.youtubeButton =
        CellButton(engine, frame, "YoutubeButton", {0.0f, 0.0f}, {320.0f, 40.0f}, {250.0f, 100.0f},
                   kRaspberry, TextOr(texts.COLLECTION_VIDEO, "Video"), nullptr)
            .RefAs<host::Button>();
    host::Text* storeLabel = nullptr;
    // This label is kept, unlike the video button's, because SetTalking rewrites it for records
    // that are not free.
    c.talkingButton =
        CellButton(engine, frame, "StoreButton", {0.0f, 0.0f}, {600.0f, 40.0f}, {300.0f, 100.0f},
                   kLavender, TextOr(texts.COLLECTION_FREE, "Free"), &storeLabel)
            .RefAs<host::Button>();
    c.talkingButtonText = storeLabel->RefAs<host::Text>();
    return cell;
  };
}

// Both parameters are taken by value because the task is suspended between frames and must own
// what it uses afterwards.
host::Task ShowCollection(host::Ref<host::GameObject> verticalLayout, host::Prefab cellTemplate) {
  DataManager& data = DataManager::Manager();
  // The limit ends the wait when the file never arrives; 200 frames are a little over three
  // seconds at 60 frames per second.
  for (int tries = 0; !data.collection && tries < 200; ++tries) co_await host::NextFrame{};
  if (!data.collection) {
    host::LogError("Collection: the collection file did not arrive; the list stays empty");
    co_return;
  }
  // Tested after the wait, since the layout can disappear while frames pass.
  if (!verticalLayout) co_return;
  host::Engine& engine = verticalLayout->GetEngine();
  // The records that get a cell, in file order; the list may be replaced meanwhile.
  auto shown = std::make_shared<std::vector<ModelCell>>();
  for (const ModelCell& record : data.collection->collection) {
    // Comes before the test of `enabled`, so an installed app sends its event even when its record
    // is disabled.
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
  // An existing component is reused, so running this again on the same layout replaces the
  // callbacks instead of adding a second set of rows.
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
    // A template without the component is logged but its object is still used as a row; bindRow
    // then leaves it unbound.
    if (!object.GetComponent<TalkingCollectionCell>()) {
      host::LogError("Collection: the cell template has no TalkingCollectionCell");
    }
    return object;
  };
  // Holds its own share of the records. The index stays in range because the count below is the
  // size of the same vector, which no longer changes.
  rows->bindRow = [shown](host::GameObject& object, std::size_t index) {
    if (auto* cell = object.GetComponent<TalkingCollectionCell>()) cell->Bind((*shown)[index]);
  };
  // Set last, once the callbacks that measure, make and bind the rows are in place.
  rows->SetCount(shown->size());
  if (auto* box = verticalLayout->GetComponent<host::RectTransform>()) host::ForceLayout(*box);
}

CollectionPanel BuildCollectionPanel(host::Engine& engine, host::GameObject& canvas,
                                     host::Ref<host::GameObject> mochi) {
  host::GameObject& panel = host::CreateUiElement(engine, "Collection", canvas);
  host::RectTransform& box = Box(panel);
  // Anchored to a single point, the panel has its own size instead of stretching with the canvas.
  // With the pivot in the same corner, the mover's end point {0, 0} lays its lower left corner on
  // the canvas's.
  box.anchorMin = box.anchorMax = box.pivot = {0.0f, 0.0f};
  Picture(panel, nullptr, Touches::Catch).color = kWallMint;  // shields the room behind
  auto& mover = panel.AddComponent<MoveUIelement>();
  mover.puntoFinal = {0.0f, 0.0f};
  mover.tiempoDeTransicion = 0.5f;
  mover.initEvent = Evento::SCREEN_COLLECTION;

  host::GameObject& header = host::CreateUiElement(engine, "Cabecera", panel);
  host::RectTransform& headerBox = Box(header);
  // Stretched along the top edge: a width delta of 0 means the full panel width, and the pivot at
  // the top makes the header hang down by its height.
  headerBox.anchorMin = {0.0f, 1.0f};
  headerBox.anchorMax = {1.0f, 1.0f};
  headerBox.pivot = {0.5f, 1.0f};
  headerBox.sizeDelta = {0.0f, kHeaderHeight};
  Picture(header, nullptr, Touches::Catch).color = kRaspberry;
  AddText(FillingElement(engine, "Title", header, {200.0f, 0.0f, 200.0f, 0.0f}),
          TextOr(DataManager::Manager().GetText().COLLECTION_TITLE, "More apps"),
          Words(80.0f, kCream));
  host::Button& exitButton =
      *RoundButton(engine, "ExitButton", header, {0.0f, 0.5f}, {40.0f, 0.0f}, 150.0f,
                   UiSprite(engine, "ui_icon_back"),
                   {.face = UiSprite(engine, "ui_button_round_off"), .iconLift = 0.0f})
           .button;

  host::GameObject& list = host::CreateUiElement(engine, "CollectionList", panel);
  host::RectTransform& listBox = Box(list);
  // Anchored at the bottom centre with no size given here; the controller receives this box below.
  listBox.anchorMin = listBox.anchorMax = {0.5f, 0.0f};
  listBox.pivot = {0.5f, 0.0f};
  Picture(list, nullptr, Touches::Catch).color = glm::vec4(0.0f);  // catches drags between cells
  list.AddComponent<host::RectMask>();
  host::GameObject& content = host::CreateUiElement(engine, "VerticalLayout", list);
  host::RectTransform& contentBox = Box(content);
  // Hangs from the top of the list and is as wide as the list. The height starts at 0 and follows
  // the rows through fitHeight, growing downwards because the pivot is at the top.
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
  // `canvas` must carry a RectTransform.
  controler.canvas = canvas.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  controler.cabecera = headerBox.RefAs<host::RectTransform>();
  controler.collectionList = listBox.RefAs<host::RectTransform>();
  controler.listLayout = layout.RefAs<host::VerticalLayoutGroup>();
  controler.exitButton = exitButton.RefAs<host::Button>();
  controler.mochi = std::move(mochi);
  // The content's parent is the list, and both the row height and the cell width are measured from
  // that parent, so nothing may be put between the two.
  return {panel.GetRef(), content.GetRef()};
}

}  // namespace mochi
