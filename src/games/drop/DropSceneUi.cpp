// The drop game's UI: the backdrop, the score bar, the count-down, the start menu, the final
// panel, the space kept for the banner and the curtain, in drawing order. Layout in reference
// units of the 1080 x 1920 canvas, y up.
//
// [SECTION] Pieces: elements, pictures, labels with their shadows, buttons
// [SECTION] Panels
// [SECTION] The whole UI

#include <string>

#include "core/Evento.h"
#include "core/ui/Buttons.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/Transition.h"
#include "games/common/CountDown.h"
#include "games/common/GameUi.h"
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

using namespace game_ui;

namespace {

host::SpriteRef Drop(host::Engine& engine, const char* name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/drop", name);
}

/// A big sunny pill button with an icon.
host::Button& PillButton(host::Engine& engine, const char* name, host::GameObject& parent,
                         glm::vec2 position, host::SpriteRef icon) {
  host::GameObject& o = Element(engine, name, parent, {0.5f, 0.0f}, position, {440.0f, 170.0f});
  auto& face = Picture(o, Ui(engine, "ui_button_pill"), true);
  face.type = host::Image::Type::Sliced;
  face.color = kSunny;
  auto& button = o.AddComponent<host::Button>();
  host::GameObject& mark = Element(engine, "Icon", o, {0.5f, 0.5f}, {0.0f, 6.0f}, {110.0f, 110.0f});
  Picture(mark, std::move(icon));
  return button;
}

// [SECTION] Panels

StartMenu& BuildStartMenu(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& panel = Panel(engine, "StartMenu", parent, {880.0f, 1180.0f}, 30.0f);
  auto& menu = panel.AddComponent<StartMenu>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  const ShadowedLabel caption =
      Headline(engine, "BestScoreText", ribbon, {0.5f, 0.5f}, {0.0f, 16.0f},
               {kRibbonTextWidth, 110.0f}, "Score", 70.0f, glm::vec4(1.0f));
  menu.bestScoreText = caption.text->RefAs<host::Text>();
  menu.bestScoreTextShadow = caption.shadow->RefAs<host::Text>();
  menu.bestScore = Label(engine, "BestScore", panel, {0.5f, 1.0f}, {0.0f, -190.0f},
                         {700.0f, 170.0f}, "0", 150.0f, kPlum)
                       .RefAs<host::Text>();
  menu.pointsText = Label(engine, "PointsText", panel, {0.5f, 1.0f}, {0.0f, -370.0f},
                          {700.0f, 70.0f}, "Points", 54.0f, kBrown)
                        .RefAs<host::Text>();
  struct Row {
    const char* name;
    const char* icon;
    const char* words;
    float y;
    host::Ref<host::Text> StartMenu::*field;
  };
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
    Picture(icon, Drop(engine, row.icon));
    host::Text& text = Label(engine, "Text", line, {0.0f, 0.5f}, {175.0f, 0.0f}, {585.0f, 150.0f},
                             row.words, 44.0f, kBrown, false);
    text.alignment = host::TextAnchor::MiddleLeft;
    menu.*(row.field) = text.RefAs<host::Text>();
  }
  menu.startButton =
      PillButton(engine, "StartButton", panel, {70.0f, 110.0f}, Drop(engine, "drop_icon_play"))
          .RefAs<host::Button>();
  menu.exitButton = RoundButton(engine, "ExitButton", panel, {0.0f, 0.0f}, {50.0f, 120.0f}, 150.0f,
                                Ui(engine, "ui_icon_back"))
                        .RefAs<host::Button>();
  panel.SetActive(false);
  return menu;
}

FinalScore& BuildFinalScore(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& panel = Panel(engine, "FinalScore", parent, {880.0f, 980.0f}, 30.0f);
  auto& final = panel.AddComponent<FinalScore>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  const ShadowedLabel headline =
      Headline(engine, "GreatJobText", ribbon, {0.5f, 0.5f}, {0.0f, 16.0f},
               {kRibbonTextWidth, 110.0f}, "Great job!", 70.0f, glm::vec4(1.0f));
  final.greatJobText = headline.text->RefAs<host::Text>();
  final.greatJobTextShadow = headline.shadow->RefAs<host::Text>();
  final.finalScoreText = Label(engine, "FinalScoreText", panel, {0.5f, 1.0f}, {0.0f, -190.0f},
                               {760.0f, 90.0f}, "Points", 56.0f, kBrown)
                             .RefAs<host::Text>();
  final.puntos = Label(engine, "Puntos", panel, {0.5f, 1.0f}, {0.0f, -300.0f}, {700.0f, 200.0f},
                       "0", 170.0f, kPlum)
                     .RefAs<host::Text>();
  final.tryAgain =
      PillButton(engine, "TryAgain", panel, {70.0f, 110.0f}, Drop(engine, "drop_icon_replay"))
          .RefAs<host::Button>();
  final.exit = RoundButton(engine, "Exit", panel, {0.0f, 0.0f}, {50.0f, 120.0f}, 150.0f,
                           Ui(engine, "ui_icon_back"))
                   .RefAs<host::Button>();
  panel.SetActive(false);
  return final;
}

ScoreDrop& BuildScoreBar(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& bar =
      Element(engine, "ScoreDrop", parent, {0.5f, 1.0f}, {0.0f, kBarHidden}, {1010.0f, 200.0f});
  Picture(bar, Ui(engine, "ui_panel")).type = host::Image::Type::Sliced;
  Slide(bar, {0.0f, -130.0f}, 0.4f);
  auto& score = bar.AddComponent<ScoreDrop>();
  score.back = RoundButton(engine, "Back", bar, {0.0f, 0.5f}, {105.0f, 0.0f}, 150.0f,
                           Ui(engine, "ui_icon_back"))
                   .RefAs<host::Button>();
  const ShadowedLabel caption = Headline(engine, "PuntuacionTexto", bar, {0.0f, 0.5f},
                                         {330.0f, 38.0f}, {260.0f, 70.0f}, "Points", 46.0f, kBrown);
  score.puntuacionTexto = caption.text->RefAs<host::Text>();
  score.puntuacionTextoShadow = caption.shadow->RefAs<host::Text>();
  score.puntuacionString = Label(engine, "Puntuacion", bar, {0.0f, 0.5f}, {330.0f, -34.0f},
                                 {260.0f, 90.0f}, "0", 80.0f, kPlum)
                               .RefAs<host::Text>();
  score.vidaOn = Drop(engine, "drop_life_on");
  score.vidaOff = Drop(engine, "drop_life_off");
  host::Ref<host::Image> ScoreDrop::*lives[] = {&ScoreDrop::life1, &ScoreDrop::life2,
                                                &ScoreDrop::life3};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Life" + std::to_string(i + 1);
    host::GameObject& life =
        Element(engine, name.c_str(), bar, {1.0f, 0.5f},
                {-330.0f + 120.0f * static_cast<float>(i), 0.0f}, {110.0f, 100.0f});
    score.*lives[i] = Picture(life, score.vidaOn).RefAs<host::Image>();
  }
  bar.SetActive(false);
  return score;
}

}  // namespace

// [SECTION] The whole UI

void BuildDropUi(host::Engine& engine, host::GameObject& canvasObject, Drop_Game& game) {
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();

  // The backdrop behind the menus: Mochi's plum, half see-through; once shown it keeps touches
  // from the play field.
  ProgressiveVisibility& fade = Backdrop(engine, canvasObject, 0.4f);

  // The panels, in a block whose bottom edge stays above the banner's space.
  host::GameObject& content = host::CreateUiElement(engine, "GameUi", canvasObject);
  content.GetComponent<host::RectTransform>()->Stretch();
  ScoreDrop& score = BuildScoreBar(engine, content);
  CountDown& count = BuildCountDown(engine, content, 120.0f);
  StartMenu& menu = BuildStartMenu(engine, content);
  FinalScore& final = BuildFinalScore(engine, content);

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
  game.cortinilla = cortinilla;
  menu.cortinilla = cortinilla;
  final.cortinilla = cortinilla;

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
