#include "talking/TalkingSceneUi.h"

#include <algorithm>
#include <string>

#include "collection/ShowCollection.h"
#include "collection/TalkingCollectionCell.h"
#include "core/Evento.h"
#include "core/geometry/CanvasWidthFit.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "talking/RoomButton.h"
#include "talking/TalkingUiController.h"

namespace mochi {

namespace {

// Layout in reference units of the 1080 x 1920 canvas (y up).
constexpr float kCornerButton = 200.0f;            // the round games and collection buttons
constexpr glm::vec2 kCornerInset{140.0f, 150.0f};  // their centres from the top corners
constexpr glm::vec2 kPanelSize{920.0f, 1120.0f};   // the game selector panel
constexpr float kSelectorHidden = -1920.0f;        // the panel's resting place, below any screen
constexpr float kTile = 260.0f;                    // a room button
constexpr float kTileStep = 290.0f;                // centre to centre, both ways
constexpr float kFirstRowY = 290.0f;               // the first row's centre from the rooms'
constexpr float kCloseOut = 24.0f;                 // the close button's reach past the corner
constexpr float kSelectorMargin = 12.0f;           // between the open selector and the corners

/// Scales the game selector so that, open in the middle of the canvas, it stays between the rows
/// of the corner buttons at the top and as far from the bottom edge (short tablet canvases).
class SelectorFit : public host::Component {
 public:
  host::Ref<host::Canvas> canvas;
  void Start() override {
    host::Canvas* c = canvas.Get();
    if (!c) return;
    // The corner buttons hang kCornerInset.y below the top edge (their top) and are kCornerButton
    // tall.
    const float cornerRows = 2.0f * (kCornerInset.y + kCornerButton + kSelectorMargin);
    const float panel = kPanelSize.y + 2.0f * kCloseOut;
    const float scale = std::clamp((c->Size().y - cornerRows) / panel, 0.5f, 1.0f);
    Object().transform.localScale = {scale, scale, 1.0f};
  }
};

using namespace kit;

/// A round button with the shared skin and an icon of the UI sheet.
host::Button& HomeButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, float size, const char* icon) {
  return *RoundButton(engine, name, parent, anchor, position, size, UiSprite(engine, icon)).button;
}

}  // namespace

TalkingUiController& BuildTalkingUi(host::Engine& engine, host::GameObject& canvasObject,
                                    host::GameObject& controllerObject, host::GameObject& mochi) {
  auto& controller = controllerObject.AddComponent<TalkingUiController>();
  host::Ref<TalkingUiController> home = controller.RefAs<TalkingUiController>();
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();
  canvasObject.AddComponent<CanvasWidthFit>();  // the selector keeps its width on 20:9 phones
  controller.canvas = canvas.RefAs<host::Canvas>();
  controller.mochi = mochi.GetRef();

  // [SECTION] The games and collection buttons, in the top corners, clear of a bottom banner and
  // of the navigation strip on every screen.
  host::GameObject& buttons = FillingElement(engine, "HomeButtons", canvasObject);
  controller.mainUi = Box(buttons).RefAs<host::RectTransform>();
  controller.bottomUi = controller.mainUi;
  HomeButton(engine, "GamesButton", buttons, {1.0f, 1.0f}, {-kCornerInset.x, -kCornerInset.y},
             kCornerButton, "ui_icon_games")
      .onClick.Add([home] {
        if (home) home->OpenGameSelector();
      });
  HomeButton(engine, "CollectionButton", buttons, {0.0f, 1.0f}, {kCornerInset.x, -kCornerInset.y},
             kCornerButton, "ui_icon_collection")
      .onClick.Add([home] {
        if (home) home->OpenCollection();
      });

  // [SECTION] The dimmed background behind the selector: it fades in and, once shown, keeps
  // touches from the room and Mochi.
  // Mochi's dark plum, half covering the room.
  controller.UiBackground =
      Backdrop(engine, "UiBackground", canvasObject, {.maxAlpha = 0.55f, .velocity = 2.5f})
          .RefAs<ProgressiveVisibility>();

  // [SECTION] The game selector: a panel that slides up from below the screen. Arriving open it
  // hides the banner (which would cover its last row); arriving back below it sends SET_OFF.
  host::GameObject& selector = SlidingPanel(engine, "GameSelector", canvasObject, kPanelSize,
                                            {0.0f, kSelectorHidden}, {0.0f, 0.0f}, 0.45f);
  auto& slide = *selector.GetComponent<MoveUIelement>();
  slide.initEvent = Evento::HIDE_BANNER;
  slide.finalEvent = Evento::SET_OFF;
  controller.gameSelector = slide.RefAs<MoveUIelement>();

  host::GameObject& ribbon = Ribbon(engine, selector, {0.0f, 24.0f}, {720.0f, 160.0f});
  host::Text& titleText =
      Label(engine, "Title", ribbon, kCentre, {0.0f, 14.0f}, {520.0f, 100.0f}, "Let's play!",
            {.size = 64.0f, .colour = kWine, .bold = true, .wrap = false});
  controller.selectorText = titleText.RefAs<host::Text>();

  selector.AddComponent<SelectorFit>().canvas = canvas.RefAs<host::Canvas>();
  HomeButton(engine, "Close", selector, {1.0f, 1.0f}, {kCloseOut, kCloseOut}, 130.0f,
             "ui_icon_close")
      .onClick.Add([home] {
        if (home) home->CloseGameSelector();
      });

  host::GameObject& rooms = Element(engine, "Rooms", selector, kCentre, {0.0f, -20.0f},
                                    {3.0f * kTileStep, 3.0f * kTileStep});
  int index = 0;
  for (const GameSelectorRoom& room : kGameSelectorRooms) {
    const int row = index / 3;
    const int column = index % 3;
    const int inRow = std::min(3, static_cast<int>(std::size(kGameSelectorRooms)) - row * 3);
    ++index;
    // Rows are centred: a last row of one room puts it in the middle.
    const float x =
        (static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * kTileStep;
    const float y = kFirstRowY - static_cast<float>(row) * kTileStep;
    host::GameObject& tile = Element(engine, room.scene, rooms, kCentre, {x, y}, glm::vec2(kTile));
    Picture(tile, UiSprite(engine, room.sprite), Touches::Catch);
    tile.AddComponent<host::Button>();
    auto& roomButton = tile.AddComponent<RoomButton>();
    roomButton.scene = room.scene;
    roomButton.controller = home;
    host::GameObject& badge =
        Element(engine, "Locked", tile, {1.0f, 0.0f}, {-34.0f, 34.0f}, {96.0f, 96.0f});
    Picture(badge, UiSprite(engine, "ui_room_locked"), Touches::PassThrough);
    roomButton.locked = badge.GetRef();
  }
  selector.SetActive(false);

  // [SECTION] The collection screen of the maker's other apps: it waits one screen below the
  // visible area and slides up over everything but the curtain; Mochi hides while it is open.
  const CollectionPanel collection = BuildCollectionPanel(engine, canvasObject, mochi.GetRef());
  controller.collection = collection.panel;
  controller.verticalLayout = collection.verticalLayout;
  controller.CollectionCell = CollectionCellPrefab();

  // [SECTION] The curtain, over everything: it covers the screen as the scene starts, slides off
  // to the right (showing the banner, and switching itself off) and comes back when the scene
  // leaves, sending EXIT.
  host::GameObject& curtain = BuildCurtain(engine, canvasObject);
  controller.cortinilla = curtain.GetRef();
  return controller;
}

}  // namespace mochi
