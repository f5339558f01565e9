/*
 * Builds the whole dance room in code and wires it together when the scene is loaded.
 * BuildDanceScene() makes the world objects and the two controllers first, because the UI builders
 * link buttons, labels and icons straight into them. Taps reach their targets through onClick
 * callbacks that hold a Ref and do nothing once the target is gone. The canvas builders run in
 * stacking order, with the curtain last, and BuildTopUi() has to come before BuildSongList(),
 * which needs the DropDown it creates.
 */
#include "dance/DanceScene.h"

#include "character/MochiCharacter.h"
#include "core/DataManager.h"
#include "core/Evento.h"
#include "core/SceneNames.h"
#include "core/geometry/CanvasWidthFit.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MessageWindow.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ScrollingTextManager.h"
#include "core/ui/SwitchSpriteButton.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "dance/ButtonScrollController.h"
#include "dance/DanceButtonController.h"
#include "dance/DanceController.h"
#include "dance/DanceSwitch.h"
#include "dance/DropDown.h"
#include "dance/ListItemSong.h"
#include "dance/SongLoader.h"
#include "dance/SongMenuPanel.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

// Layout in reference units of the 1080 x 1920 canvas (y up).
constexpr float kRoundButton = 170.0f;
// Both parts are positive distances. With y up, a top anchor needs the second negated: the back
// button sits at (120, -130) from the top left corner.
constexpr glm::vec2 kCornerInset{120.0f, 130.0f};  // the top buttons' centres from the corners
constexpr glm::vec2 kTitleSize{600.0f, 124.0f};
constexpr float kDanceButton = 180.0f;
constexpr float kDanceStep = 200.0f;  // centre to centre along the strip
constexpr float kStripHeight = 230.0f;
// With a height of 230 the strip covers 35 to 265 above the bottom edge; the play/pause button is
// placed from that top edge.
constexpr float kStripY = 150.0f;  // the strip's centre above the bottom edge
constexpr glm::vec2 kListSize{760.0f, 880.0f};
constexpr float kRowHeight = 150.0f;
/// Mochi's feet stand at (540, 1500) of the room, in the pool of light on the floor.
constexpr float kFeetY = 1500.0f;

using namespace kit;

host::SpriteRef Dance(host::Engine& engine, const char* name) {
  return SheetSprite(engine, "Sprite/dance", name);
}

/// A UI element of `size` whose centre is `centre` from its anchor point in the parent.
host::GameObject& Centred(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 centre, glm::vec2 size) {
  return Element(engine, name, parent, anchor, centre, size, kCentre);
}

/// A one-line bold label.
TextLook Line(float size, glm::vec4 colour, host::TextAnchor alignment) {
  return {.size = size, .colour = colour, .bold = true, .wrap = false, .alignment = alignment};
}

/// A round button centred at `centre`, on the button skin's picture (darkened while pressed),
/// with an icon over it.
RoundButtonParts DanceRoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                                  glm::vec2 anchor, glm::vec2 centre, host::SpriteRef icon) {
  return RoundButton(engine, name, parent, anchor, centre, kRoundButton, std::move(icon),
                     {.face = SheetSprite(engine, "Sprite/normal_sprite", "normal_off"),
                      .iconShare = 0.62f,
                      .iconLift = 5.0f,
                      .pivot = kCentre});
}

void BuildCamera(host::Engine& engine) {
  BuildMainCamera(engine, {0x8E / 255.0f, 0x7F / 255.0f, 0xD6 / 255.0f, 1.0f});  // the wall
}

/// The row template of the song list: a card with the title, the play icon, the "tap to
/// download" cloud and the download indicator.
host::GameObject& SongRow(host::Engine& engine, host::GameObject* parent) {
  host::GameObject& row = host::CreateUiElement(engine, "SongRow", *parent);
  // 760 - 80 makes the row 680 wide: exactly the 720 of the list's content less its padding of 20
  // on each side. Changing one of the three breaks the fit.
  Box(row).SetSize({kListSize.x - 80.0f, kRowHeight});
  SlicedPicture(row, Dance(engine, "dance_song_row"), Touches::Catch);
  auto& button = row.AddComponent<host::Button>();
  auto& item = row.AddComponent<ListItemSong>();
  host::Ref<ListItemSong> self = item.RefAs<ListItemSong>();
  button.onClick.Add([self] {
    if (ListItemSong* i = self.Get()) i->OnClick();
  });

  host::GameObject& play =
      Centred(engine, "Play", row, {0.0f, 0.5f}, {80.0f, 4.0f}, {84.0f, 84.0f});
  Picture(play, Dance(engine, "dance_icon_play"), Touches::PassThrough);
  item.playIcon = play.GetRef();
  // Measured from the row's left edge, the play icon ends at 80 + 42 = 122 and the title box
  // begins at 370 - 220 = 150.
  host::GameObject& title =
      Centred(engine, "Title", row, {0.0f, 0.5f}, {370.0f, 4.0f}, {440.0f, 90.0f});
  auto& text = AddText(title, "", Line(50.0f, kPlum, host::TextAnchor::MiddleLeft));
  item.songName = text.RefAs<host::Text>();
  host::GameObject& badge =
      Centred(engine, "TapToDownload", row, {1.0f, 0.5f}, {-70.0f, 4.0f}, {92.0f, 92.0f});
  Picture(badge, Dance(engine, "dance_icon_download"), Touches::PassThrough);
  // The badge and the ring below share a centre 70 in from the right edge, so both start hidden
  // and ListItemSong gets links to each.
  badge.SetActive(false);
  item.downloadBadge = badge.GetRef();
  host::GameObject& ring =
      Centred(engine, "Downloading", row, {1.0f, 0.5f}, {-70.0f, 4.0f}, {88.0f, 88.0f});
  auto& indicator = Picture(ring, Dance(engine, "dance_download_ring"), Touches::PassThrough);
  indicator.type = host::Image::Type::Filled;
  indicator.fillMethod = host::Image::FillMethod::Radial360;
  ring.SetActive(false);
  item.downloadImage = indicator.RefAs<host::Image>();
  return row;
}

/// The top block: back, the title strip with its marquee, the song-menu button.
void BuildTopUi(host::Engine& engine, host::GameObject& top, DanceButtonController& room,
                DanceController& music, DropDown*& dropDown) {
  host::Ref<DanceButtonController> controller = room.RefAs<DanceButtonController>();
  DanceRoundButton(engine, "BackButton", top, {0.0f, 1.0f}, {kCornerInset.x, -kCornerInset.y},
                   UiSprite(engine, "ui_icon_back"))
      .button->onClick.Add([controller] {
        if (DanceButtonController* c = controller.Get()) c->GoBack();
      });

  host::GameObject& strip =
      Centred(engine, "TitleStrip", top, {0.5f, 1.0f}, {0.0f, -kCornerInset.y}, kTitleSize);
  SlicedPicture(strip, Dance(engine, "dance_title_strip"), Touches::PassThrough);
  host::GameObject& window =
      Centred(engine, "Window", strip, kCentre, {0.0f, 6.0f}, {kTitleSize.x - 80.0f, 80.0f});
  // Cuts the marquee off at the window's 520 x 80, which is 40 in from each end of the strip, so
  // moving text stays inside it.
  window.AddComponent<host::RectMask>();
  host::GameObject& marquee =
      Element(engine, "Marquee", window, {0.0f, 0.5f}, {0.0f, 0.0f}, {kTitleSize.x - 80.0f, 80.0f});
  auto& scrolling = marquee.AddComponent<ScrollingTextManager>();
  scrolling.scrollSpeed = 4.0f;
  // Two labels with the same text and look; the name decides which link each one fills. It is
  // compared as a string_view, since comparing the bare pointers would not compare the characters.
  for (const char* name : {"TextStart", "TextEnd"}) {
    host::Text& text = Label(engine, name, marquee, {0.0f, 0.5f}, {0.0f, 0.0f}, {10.0f, 80.0f},
                             "  Mochi  ", Line(52.0f, kCream, host::TextAnchor::MiddleLeft));
    (std::string_view(name) == "TextStart" ? scrolling.textStart : scrolling.textEnd) =
        text.RefAs<host::Text>();
  }
  music.textPlayingSong = scrolling.RefAs<ScrollingTextManager>();

  host::GameObject& menu = Centred(engine, "SongMenuButton", top, {1.0f, 1.0f},
                                   {-kCornerInset.x, -kCornerInset.y}, glm::vec2(kRoundButton));
  auto& image = Picture(menu, Dance(engine, "dance_button_song_menu"), Touches::Catch);
  image.type = host::Image::Type::Filled;
  auto& button = menu.AddComponent<host::Button>();
  auto& switcher = menu.AddComponent<SwitchSpriteButton>();
  // The picture set on the image above is the shared starting point: sprite1 and the DropDown's
  // baseSprite both take it, so a new menu picture has to be changed in one place only.
  switcher.sprite1 = image.sprite;
  switcher.sprite2 = Dance(engine, "dance_button_close");
  auto& drop = menu.AddComponent<DropDown>();
  drop.baseSprite = image.sprite;
  host::Ref<DropDown> menuRef = drop.RefAs<DropDown>();
  button.onClick.Add([menuRef] {
    if (DropDown* d = menuRef.Get()) d->ButtonShowMenu();
  });
  dropDown = &drop;
}

/// The bottom block: the play/pause button and the strip of dance buttons with its arrows.
void BuildBottomUi(host::Engine& engine, host::GameObject& bottom, DanceButtonController& room,
                   DanceController& music) {
  host::Ref<DanceController> musicRef = music.RefAs<DanceController>();
  // The height works out as 150 + 115 + 40 + 85 = 390, which leaves the button's lower edge at
  // 305, 40 above the strip's top at 265.
  const RoundButtonParts playPause = DanceRoundButton(
      engine, "PlayPause", bottom, {1.0f, 0.0f},
      {-kCornerInset.x, kStripY + kStripHeight / 2.0f + 40.0f + kRoundButton / 2.0f},
      Dance(engine, "dance_icon_play"));
  playPause.button->onClick.Add([musicRef] {
    if (DanceController* m = musicRef.Get()) m->PlaySongClick();
  });
  // The button starts with the same picture as playSprite, so it is right until Update() first
  // sees music playing.
  music.playPauseIcon = playPause.icon->RefAs<host::Image>();
  music.playSprite = Dance(engine, "dance_icon_play");
  music.pauseSprite = Dance(engine, "dance_icon_pause");

  host::GameObject& strip =
      Centred(engine, "DanceStrip", bottom, {0.5f, 0.0f}, {0.0f, kStripY}, {1080.0f, kStripHeight});
  room.danceStrip = Box(strip).RefAs<host::RectTransform>();
  // No sprite, only a tint. Catching touches here lets a drag that begins between two buttons
  // scroll the strip.
  Picture(strip, nullptr, Touches::Catch).color = WithAlpha(kPlum, 0.35f);
  strip.AddComponent<host::RectMask>();
  auto& scroll = strip.AddComponent<host::ScrollRect>();
  scroll.vertical = false;
  // The width follows the number of moves: five would give 5 * 200 + 80 = 1080, just the strip's
  // width, and six 1280, leaving 200 to scroll.
  const float contentWidth = kDanceStep * static_cast<float>(std::size(kDanceMoves)) + 80.0f;
  host::GameObject& content =
      Element(engine, "Content", strip, {0.0f, 0.5f}, {0.0f, 0.0f}, {contentWidth, kStripHeight});
  scroll.content = Box(content).RefAs<host::RectTransform>();
  host::Ref<DanceButtonController> controller = room.RefAs<DanceButtonController>();
  // The first centre is at 40 + 100 = 140, so that button covers 50 to 230. The last one ends 50
  // short of the content's right edge, the same margin.
  float x = 40.0f + kDanceStep / 2.0f;
  for (const DanceMove& move : kDanceMoves) {
    host::GameObject& o =
        Centred(engine, move.trigger, content, {0.0f, 0.5f}, {x, 0.0f}, glm::vec2(kDanceButton));
    x += kDanceStep;
    // An empty picture over the full 180 x 180 takes the touch, as the icon inside is only about
    // 112 wide and lets touches through.
    Picture(o, nullptr, Touches::Catch);
    auto& button = o.AddComponent<host::Button>();
    o.AddComponent<DanceSwitch>();
    const std::string trigger = move.trigger;
    button.onClick.Add([controller, trigger] {
      if (DanceButtonController* c = controller.Get()) c->PlayDance(trigger);
    });
    host::GameObject& mark =
        Centred(engine, "Icon", o, kCentre, {0.0f, 5.0f}, glm::vec2(kDanceButton * 0.62f));
    Picture(mark, Dance(engine, move.icon), Touches::PassThrough);
  }
  // The controller sits on the strip because it looks for the ScrollRect on its own object. The
  // arrows belong to `bottom` instead, so they neither scroll with the content nor get cut by the
  // strip's mask.
  auto& arrows = strip.AddComponent<ButtonScrollController>();
  host::GameObject& left =
      Centred(engine, "ArrowLeft", bottom, {0.0f, 0.0f}, {40.0f, kStripY}, {70.0f, 94.0f});
  // Drawn over the strip's ends but without catching touches, so the dance button under an arrow
  // can still be pressed.
  Picture(left, Dance(engine, "dance_arrow_left"), Touches::PassThrough);
  host::GameObject& right =
      Centred(engine, "ArrowRight", bottom, {1.0f, 0.0f}, {-40.0f, kStripY}, {70.0f, 94.0f});
  Picture(right, Dance(engine, "dance_arrow_right"), Touches::PassThrough);
  arrows.ArrowLeft = left.GetRef();
  arrows.ArrowRight = right.GetRef();
}

/// The song list under the menu button: its state machine, the panel, the rows' template.
void BuildSongList(host::Engine& engine, host::GameObject& canvas, DropDown& drop,
                   SongLoader& loader) {
  host::GameObject& menu = FillingElement(engine, "SongMenu", canvas);
  auto& machine = menu.AddComponent<host::Animator>();
  machine.controllerPath = "animation/song_menu.json";
  // The DropDown and the SongMenuPanel below are given the one state machine; separate ones would
  // fall out of step.
  drop.anim = machine.RefAs<host::Animator>();
  // It unrolls downward from just under the button.
  host::GameObject& list =
      Element(engine, "SongList", menu, {1.0f, 1.0f},
              {-40.0f - kListSize.x / 2.0f, -kCornerInset.y - kRoundButton / 2.0f - 10.0f},
              kListSize, glm::vec2(0.5f, 1.0f));
  // The panel's top centre was placed at (-420, -225) from the top right corner. With a width of
  // 760 its right edge is 40 from the screen's edge, and with the pivot at the top it reaches down
  // to -1105.
  SlicedPicture(list, UiSprite(engine, "ui_panel"), Touches::Catch);
  auto& shown = menu.AddComponent<SongMenuPanel>();
  shown.animator = machine.RefAs<host::Animator>();
  shown.panel = list.GetRef();

  host::GameObject& viewport =
      Centred(engine, "Viewport", list, kCentre, {0.0f, 0.0f}, kListSize - glm::vec2(40.0f, 60.0f));
  viewport.AddComponent<host::RectMask>();
  auto& scroll = viewport.AddComponent<host::ScrollRect>();
  scroll.horizontal = false;
  host::GameObject& content = Element(engine, "Content", viewport, {0.5f, 1.0f}, {0.0f, 0.0f},
                                      {kListSize.x - 40.0f, 10.0f});
  auto& layout = content.AddComponent<host::VerticalLayoutGroup>();
  layout.padding = {20.0f, 20.0f, 20.0f, 20.0f};
  layout.spacing = 16.0f;
  layout.childControlWidth = false;
  // Height is padding, rows and spacing: four rows take 40 + 600 + 48 = 688 and fit in the
  // viewport's 820, five take 40 + 750 + 64 = 854 and have to scroll.
  layout.fitHeight = true;
  scroll.content = Box(content).RefAs<host::RectTransform>();

  // Captures nothing, so the loader can keep it after this builder has returned.
  loader.rowPrefab = [](host::Engine& e, host::GameObject* parent) -> host::GameObject& {
    return SongRow(e, parent);
  };
  host::GameObject& rowTemplate = engine.Instantiate(loader.rowPrefab, &content);
  // Inactive, so the template itself does not appear as an empty song in the list.
  rowTemplate.SetActive(false);
  loader.listItemTemplate = rowTemplate.GetRef();
  host::GameObject& measure =
      Centred(engine, "TextMeasure", list, kCentre, {0.0f, 0.0f}, {10.0f, kRowHeight});
  measure.SetActive(false);
  loader.textMeasure = Box(measure).RefAs<host::RectTransform>();
}

/// The message a failed download shows: a cream card with the connection text.
void BuildDownloadMessage(host::Engine& engine, host::GameObject& canvas, DanceController& music) {
  host::GameObject& card =
      Centred(engine, "DownloadFailed", canvas, kCentre, {0.0f, 120.0f}, {820.0f, 380.0f});
  SlicedPicture(card, UiSprite(engine, "ui_panel"), Touches::PassThrough);
  host::GameObject& cloud =
      Centred(engine, "Cloud", card, {0.5f, 1.0f}, {0.0f, -90.0f}, {110.0f, 110.0f});
  Picture(cloud, Dance(engine, "dance_icon_download"), Touches::PassThrough);
  host::GameObject& words =
      Centred(engine, "Text", card, kCentre, {0.0f, -50.0f}, {720.0f, 200.0f});
  const std::string& said = DataManager::Manager().GetText().NO_CONNECTION;
  AddText(words,
          said.empty() ? "Mochi can't reach the internet. Please ask a grown-up to check the "
                         "connection."
                       : said,
          Bold(46.0f, kPlum));
  auto& message = card.AddComponent<MessageWindow>();
  message.timeWaiting = 2.0f;
  // Hidden until DanceController::OnDownloadEnd() plays the message after a failure.
  card.SetActive(false);
  music.downloadFailedMessage = message.RefAs<MessageWindow>();
}

}  // namespace

void RegisterDanceScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kDance, [](host::Engine& e) { BuildDanceScene(e); });
}

void BuildDanceScene(host::Engine& engine) {
  BuildCamera(engine);
  engine.CreateObject("Room").AddComponent<host::SpriteRenderer>().sprite =
      SheetSprite(engine, "Sprite/room_dance", "room_dance");
  MochiOptions options;
  // The room picture's middle is at 960 of 1920 and y points up in the world, so 960 - 1500 = -540
  // pixels puts the feet below the middle, then scaled to world units.
  options.position = {0.0f, (960.0f - kFeetY) / host::kPixelsPerUnit, -1.0f};
  const MochiCharacter mochi = BuildMochi(engine, nullptr, options);

  // Player, loader and controller share one object: DanceController::Start() finds the other two
  // with GetComponent and plays nothing without an AudioSource.
  host::GameObject& musicObject = engine.CreateObject("DanceController");
  auto& player = musicObject.AddComponent<host::AudioSource>();
  player.SetLoop(true);
  player.SetVolume(0.8f);
  auto& loader = musicObject.AddComponent<SongLoader>();
  auto& music = musicObject.AddComponent<DanceController>();

  host::GameObject& canvasObject = host::CreateCanvas(engine, "Canvas");
  canvasObject.AddComponent<CanvasWidthFit>();  // the dance strip spans the 1080-unit width
  host::GameObject& controllerObject = engine.CreateObject("DanceButtonController");
  auto& room = controllerObject.AddComponent<DanceButtonController>();
  room.canvas = canvasObject.GetComponent<host::Canvas>()->RefAs<host::Canvas>();
  room.character = mochi.root->GetRef();
  // Without a shadow the link stays empty and PlayDance() skips that trigger.
  if (mochi.shadowAnimator) room.shadowAnimator = mochi.shadowAnimator->RefAs<host::Animator>();

  // Both blocks fill the canvas, so the anchors used inside them refer to its corners and edges.
  host::GameObject& top = FillingElement(engine, "TopUi", canvasObject);
  room.mainUi = Box(top).RefAs<host::RectTransform>();
  host::GameObject& bottom = FillingElement(engine, "BottomUi", canvasObject);
  room.bottomUi = Box(bottom).RefAs<host::RectTransform>();

  // Null until BuildTopUi() sets it; the dereference in the BuildSongList() call relies on that
  // order.
  DropDown* drop = nullptr;
  BuildTopUi(engine, top, room, music, drop);
  BuildBottomUi(engine, bottom, room, music);
  BuildSongList(engine, canvasObject, *drop, loader);
  BuildDownloadMessage(engine, canvasObject, music);
  // The curtain over everything: it covers the screen as the room starts and slides off to the
  // right (showing the banner), and comes back when the room is left, sending EXIT.
  room.cortinilla = BuildCurtain(engine, canvasObject).GetRef();
}

}  // namespace mochi
