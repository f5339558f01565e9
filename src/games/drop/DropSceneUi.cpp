// The drop game's UI: the backdrop, the score bar, the count-down, the start menu, the final
// panel, the space kept for the banner and the curtain, in drawing order. Layout in reference
// units of the 1080 x 1920 canvas, y up.
//
// [SECTION] Pieces: elements, pictures, labels with their shadows, buttons
// [SECTION] Panels
// [SECTION] The whole UI

#include <string>

#include "core/Evento.h"
#include "core/ui/CountDown.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "games/common/GameMenu.h"
#include "games/drop/DropScene.h"
#include "games/drop/Drop_Game.h"
#include "games/drop/FinalScore.h"
#include "games/drop/ScoreDrop.h"
#include "games/drop/StartMenu.h"
#include "games/drop/UIcontrol.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

using namespace kit;
using namespace game_menu;

namespace {

// Looks the picture up in the game's own sheet, so the builders below need just its name. Pieces
// shared with other screens, such as the score bar's panel, come through UiSprite instead.
host::SpriteRef Drop(host::Engine& engine, const char* name) {
  return SheetSprite(engine, "Sprite/drop", name);
}

/// A big sunny pill button with an icon.
host::Button& SunnyButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 position, host::SpriteRef icon) {
  // The anchor {0.5, 0} is the middle of the parent's bottom edge, and `position` is an offset
  // from there. Both menus pass {70, 110}: the button sits a little right of the middle, leaving
  // room for the back button anchored at the bottom left corner.
  host::Button& button =
      PillButton(engine, name, parent, {0.5f, 0.0f}, position, {440.0f, 170.0f}, kSunny);
  host::GameObject& mark =
      Element(engine, "Icon", button.Object(), kCentre, {0.0f, 6.0f}, {110.0f, 110.0f});
  // The icon lies over the button, so it lets touches through; if it took them, a press on the
  // middle of the pill would end at the picture.
  Picture(mark, std::move(icon), Touches::PassThrough);
  return button;
}

// [SECTION] Panels

StartMenu& BuildStartMenu(host::Engine& engine, host::GameObject& parent) {
  // The component goes onto the panel before the pieces are made, so each piece can be stored in
  // its field as soon as it exists. The words and numbers given to the labels here are what they
  // show until the running game writes others.
  host::GameObject& panel = MenuPanel(engine, "StartMenu", parent, {880.0f, 1180.0f}, 30.0f);
  auto& menu = panel.AddComponent<StartMenu>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  // A shadowed label is two separate texts. Both are kept in the menu, because new words have to
  // be written to each or the shadow would still spell the old ones.
  const ShadowedLabel caption =
      LabelWithShadow(engine, "BestScoreText", ribbon, kCentre, {0.0f, 16.0f},
                      {kRibbonTextWidth, 110.0f}, "Score", BoldLine(70.0f, kWhite));
  menu.bestScoreText = caption.text->RefAs<host::Text>();
  menu.bestScoreTextShadow = caption.shadow->RefAs<host::Text>();
  menu.bestScore = Label(engine, "BestScore", panel, {0.5f, 1.0f}, {0.0f, -190.0f},
                         {700.0f, 170.0f}, "0", Bold(150.0f, kWine))
                       .RefAs<host::Text>();
  menu.pointsText = Label(engine, "PointsText", panel, {0.5f, 1.0f}, {0.0f, -370.0f},
                          {700.0f, 70.0f}, "Points", Bold(54.0f, kBrown))
                        .RefAs<host::Text>();
  // One how-to line: its picture, its words, its distance from the panel's top and, as a pointer
  // to member, the StartMenu field that receives the finished label. A new line needs a field of
  // its own, or two rows would overwrite the same reference.
  struct Row {
    const char* name;
    const char* icon;
    const char* words;
    float y;
    host::Ref<host::Text> StartMenu::*field;
  };
  // The rows are 160 high and their offsets 170 apart (-480, then -650), which leaves a gap of 10
  // units. A third row at the same pace would be at -820.
  const Row rows[] = {
      {"HowTo1", "drop_treat_cookie", "Move Mochi to catch the yummy treats!", -480.0f,
       &StartMenu::howToText1},
      {"HowTo2", "drop_enemy_cloud", "Watch out for the things Mochi doesn't like!", -650.0f,
       &StartMenu::howToText2},
  };
  for (const Row& row : rows) {
    host::GameObject& line =
        Element(engine, row.name, panel, {0.5f, 1.0f}, {0.0f, row.y}, {760.0f, 160.0f});
    host::GameObject& icon =
        Element(engine, "Icon", line, {0.0f, 0.5f}, {20.0f, 0.0f}, {130.0f, 130.0f});
    Picture(icon, Drop(engine, row.icon), Touches::PassThrough);
    // The text's offset and width add up to the row's width, 175 + 585 = 760; moving the text
    // right to suit a wider icon means narrowing it by as much.
    host::Text& text =
        Label(engine, "Text", line, {0.0f, 0.5f}, {175.0f, 0.0f}, {585.0f, 150.0f}, row.words,
              {.size = 44.0f, .colour = kBrown, .alignment = host::TextAnchor::MiddleLeft});
    menu.*(row.field) = text.RefAs<host::Text>();
  }
  menu.startButton =
      SunnyButton(engine, "StartButton", panel, {70.0f, 110.0f}, Drop(engine, "drop_icon_play"))
          .RefAs<host::Button>();
  menu.exitButton = BackButton(engine, "ExitButton", panel, {0.0f, 0.0f}, {50.0f, 120.0f}, 150.0f)
                        .RefAs<host::Button>();
  // Switched off once it is complete, so the panel stays out of sight until the game's flow asks
  // for the menu.
  panel.SetActive(false);
  return menu;
}

// Follows the start menu's plan on a panel 200 units shorter. The buttons hang on the bottom edge
// with the same offsets, and the labels on the top edge, so a change of height moves the two
// groups apart or together without touching their numbers.
FinalScore& BuildFinalScore(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& panel = MenuPanel(engine, "FinalScore", parent, {880.0f, 980.0f}, 30.0f);
  auto& final = panel.AddComponent<FinalScore>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  const ShadowedLabel headline =
      LabelWithShadow(engine, "GreatJobText", ribbon, kCentre, {0.0f, 16.0f},
                      {kRibbonTextWidth, 110.0f}, "Great job!", BoldLine(70.0f, kWhite));
  final.greatJobText = headline.text->RefAs<host::Text>();
  final.greatJobTextShadow = headline.shadow->RefAs<host::Text>();
  final.finalScoreText = Label(engine, "FinalScoreText", panel, {0.5f, 1.0f}, {0.0f, -190.0f},
                               {760.0f, 90.0f}, "Points", Bold(56.0f, kBrown))
                             .RefAs<host::Text>();
  final.puntos = Label(engine, "Puntos", panel, {0.5f, 1.0f}, {0.0f, -300.0f}, {700.0f, 200.0f},
                       "0", Bold(170.0f, kWine))
                     .RefAs<host::Text>();
  final.tryAgain =
      SunnyButton(engine, "TryAgain", panel, {70.0f, 110.0f}, Drop(engine, "drop_icon_replay"))
          .RefAs<host::Button>();
  final.exit = BackButton(engine, "Exit", panel, {0.0f, 0.0f}, {50.0f, 120.0f}, 150.0f)
                   .RefAs<host::Button>();
  panel.SetActive(false);
  return final;
}

// Builds the bar at kBarHidden, measured from the top edge of the parent, and gives it a slide
// whose other end is y = -130. Everything inside is placed from the bar's own left or right edge
// and so travels with it.
ScoreDrop& BuildScoreBar(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& bar =
      Element(engine, "ScoreDrop", parent, {0.5f, 1.0f}, {0.0f, kBarHidden}, {1010.0f, 200.0f});
  SlicedPicture(bar, UiSprite(engine, "ui_panel"), Touches::PassThrough);
  Slide(bar, {0.0f, -130.0f}, 0.4f);
  auto& score = bar.AddComponent<ScoreDrop>();
  score.back =
      BackButton(engine, "Back", bar, {0.0f, 0.5f}, {105.0f, 0.0f}, 150.0f).RefAs<host::Button>();
  const ShadowedLabel caption =
      LabelWithShadow(engine, "PuntuacionTexto", bar, {0.0f, 0.5f}, {330.0f, 38.0f},
                      {260.0f, 70.0f}, "Points", BoldLine(46.0f, kBrown));
  score.puntuacionTexto = caption.text->RefAs<host::Text>();
  score.puntuacionTextoShadow = caption.shadow->RefAs<host::Text>();
  score.puntuacionString = Label(engine, "Puntuacion", bar, {0.0f, 0.5f}, {330.0f, -34.0f},
                                 {260.0f, 90.0f}, "0", Bold(80.0f, kWine))
                               .RefAs<host::Text>();
  // Both pictures stay in the component, not just the one shown first: ScoreDrop swaps them on the
  // life images whenever a life is lost or a new game begins.
  score.vidaOn = Drop(engine, "drop_life_on");
  score.vidaOff = Drop(engine, "drop_life_off");
  // The order matters: life1 becomes the leftmost picture and life3 the rightmost. TakeLife puts
  // them out from life3 down, so the row empties from right to left.
  host::Ref<host::Image> ScoreDrop::*lives[] = {&ScoreDrop::life1, &ScoreDrop::life2,
                                                &ScoreDrop::life3};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Life" + std::to_string(i + 1);
    // Measured from the bar's right edge, the three come to x = -330, -210 and -90. A step of 120
    // with pictures 110 wide leaves 10 units between neighbours.
    host::GameObject& life =
        Element(engine, name.c_str(), bar, {1.0f, 0.5f},
                {-330.0f + 120.0f * static_cast<float>(i), 0.0f}, {110.0f, 100.0f});
    score.*lives[i] = Picture(life, score.vidaOn, Touches::PassThrough).RefAs<host::Image>();
  }
  bar.SetActive(false);
  return score;
}

}  // namespace

// [SECTION] The whole UI

void BuildDropUi(host::Engine& engine, host::GameObject& canvasObject, Drop_Game& game) {
  // The caller must pass an object that already carries a Canvas, as the result is used without a
  // check.
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();

  // The backdrop behind the menus: Mochi's plum, half see-through. It only dims: the menus'
  // panels take their own touches, and a finger already resting on the field when the play
  // begins is the game's.
  ProgressiveVisibility& fade = Backdrop(engine, "UiBackground", canvasObject,
                                         {.maxAlpha = 0.4f, .velocity = 3.0f, .shields = false});

  // The panels, in a block whose bottom edge stays above the banner's space.
  host::GameObject& content = FillingElement(engine, "GameUi", canvasObject);
  // Made in drawing order: the count-down comes over the score bar, and the two menus over both.
  ScoreDrop& score = BuildScoreBar(engine, content);
  CountDown& count = CountDownPicture(engine, content, 120.0f);
  StartMenu& menu = BuildStartMenu(engine, content);
  FinalScore& final = BuildFinalScore(engine, content);

  // An empty strip along the bottom edge. The anchors span the canvas from left to right, so a
  // sizeDelta of zero means full width but no height; with the pivot on the bottom edge, any
  // height it is given later grows upward.
  host::GameObject& adsSpace = host::CreateUiElement(engine, "AdsSpace", canvasObject);
  auto* space = adsSpace.GetComponent<host::RectTransform>();
  space->anchorMin = {0.0f, 0.0f};
  space->anchorMax = {1.0f, 0.0f};
  space->pivot = {0.5f, 0.0f};
  space->anchoredPosition = {0.0f, 0.0f};
  space->sizeDelta = {0.0f, 0.0f};

  // The curtain, over everything: it covers the screen as the scene starts; open, it sends
  // INITGAME (the menu comes); closed again, EXIT.
  host::GameObject& curtain = BuildCurtain(engine, canvasObject, {.openEvent = Evento::INITGAME});
  const host::Ref<host::GameObject> cortinilla = curtain.GetRef();
  // The controller, both menus and UIcontrol share this one curtain. The score bar gets none,
  // because its back button returns to the menu instead of leaving the scene.
  game.cortinilla = cortinilla;
  menu.cortinilla = cortinilla;
  final.cortinilla = cortinilla;

  // Comes last because it is handed references to the pieces built above. It is created after the
  // curtain and so lies over it in drawing order, but it is given no picture here.
  host::GameObject& controlObject = host::CreateUiElement(engine, "UIcontrol", canvasObject);
  auto& control = controlObject.AddComponent<UIcontrol>();
  control.startMenu = menu.RefAs<StartMenu>();
  control.scoreDrop = score.RefAs<ScoreDrop>();
  control.countDown = count.RefAs<CountDown>();
  control.finalScore = final.RefAs<FinalScore>();
  control.uiBackground = fade.RefAs<ProgressiveVisibility>();
  control.imagenTransicion = cortinilla;
  control.adsSpace = space->RefAs<host::RectTransform>();
  control.uiContent = content.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  control.canvas = canvas.RefAs<host::Canvas>();
}

}  // namespace mochi
