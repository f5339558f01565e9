// The hearts game's UI: the backdrop, the score bar with its progress bar, the count-down, the
// difficulty menu, the final panel and the curtain, in drawing order. Layout in reference units
// of the 1080 x 1920 canvas, y up.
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
#include "games/hearts/HeartsScene.h"
#include "games/hearts/Hearts_FinalScore.h"
#include "games/hearts/Hearts_Game.h"
#include "games/hearts/Hearts_IntroScreen.h"
#include "games/hearts/Hearts_Score.h"
#include "games/hearts/Hearts_UiControl.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"

namespace mochi {

using namespace kit;
using namespace game_menu;

namespace {

/// The difficulty buttons' faces: mint, sunny, raspberry.
constexpr glm::vec4 kLevelColours[3] = {{0x9F / 255.0f, 0xE2 / 255.0f, 0xBF / 255.0f, 1.0f},
                                        kSunny,
                                        {0xFF / 255.0f, 0x8F / 255.0f, 0xAB / 255.0f, 1.0f}};

// [SECTION] Pieces

/// A pill button of a colour with a caption (and its shadow) on it.
struct PillParts {
  // Points at the component on the button's own object; the struct owns nothing. The panel
  // builders turn it into a Ref at once and drop the pointer.
  host::Button* button;
  ShadowedLabel caption;
};
// Builds the pill first, then hangs the caption on the pill's own object, so the words move, show
// and hide with the button. The shadowed label comes back too, because the menu keeps handles to
// both of its texts.
PillParts CaptionButton(host::Engine& engine, const char* name, host::GameObject& parent,
                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour,
                        const std::string& words) {
  host::Button& button = kit::PillButton(engine, name, parent, anchor, position, size, colour);
  // The caption's box is the pill's size less 40 across and 30 up: a 560 x 130 pill leaves 520 x
  // 100 for the words. It sits 8 units above the pill's centre.
  const ShadowedLabel caption =
      LabelWithShadow(engine, "Text", button.Object(), kCentre, {0.0f, 8.0f},
                      size - glm::vec2(40.0f, 30.0f), words, BoldLine(64.0f, kWine));
  return {&button, caption};
}

/// The three best scores, a row each: caption at the left, the number at the right.
struct Records {
  // Index 0 is easy, 1 normal and 2 hard, the order of kLevelColours. Both panels bind their
  // fields by these indices, so a change of order here must be made there too.
  host::Text* captions[3];
  host::Text* numbers[3];
};
// `top` is the first row's offset from the panel's top edge, negative going down. The rows are
// built with "0" as their number; the caller stores the returned texts in its panel's component so
// that the scores can be written in later.
Records BestScoreRows(host::Engine& engine, host::GameObject& panel, float top) {
  Records r{};
  const char* names[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) {
    // A step of 92 with rows 84 high leaves gaps of 8. With a top of -170 the rows stand at -170,
    // -262 and -354.
    const float y = top - 92.0f * static_cast<float>(i);
    host::GameObject& row =
        Element(engine, names[i], panel, {0.5f, 1.0f}, {0.0f, y}, {640.0f, 84.0f});
    // The row takes its level's button colour, mixed 45 percent towards white so that it looks
    // paler than a button. Raspberry's green of 0.561, for example, becomes 0.561 * 0.55 + 0.45 =
    // 0.758, while alpha stays 1.
    SlicedPicture(row, UiSprite(engine, "ui_button_pill"), Touches::PassThrough,
                  glm::mix(kLevelColours[i], glm::vec4(1.0f), 0.45f));
    TextLook caption = BoldLine(48.0f, kBrown);
    caption.alignment = host::TextAnchor::MiddleLeft;
    r.captions[i] = &AddText(
        Element(engine, "Caption", row, {0.0f, 0.5f}, {190.0f, 0.0f}, {320.0f, 70.0f}, kCentre),
        names[i], caption);
    // Right alignment keeps the last digits of the three scores in one column, however many digits
    // each has.
    TextLook number = BoldLine(52.0f, kWine);
    number.alignment = host::TextAnchor::MiddleRight;
    r.numbers[i] =
        &Label(engine, "Record", row, {1.0f, 0.5f}, {-130.0f, 0.0f}, {220.0f, 70.0f}, "0", number);
  }
  return r;
}

// [SECTION] Panels

Hearts_IntroScreen& BuildIntroScreen(host::Engine& engine, host::GameObject& parent) {
  // Builds the panel, puts the menu's component on it and fills the component's handles as the
  // pieces are made. The component finds its texts and buttons through these handles, so a new
  // piece it must change has to be bound here as well.
  host::GameObject& panel = MenuPanel(engine, "IntroScreen", parent, {880.0f, 1260.0f}, 40.0f);
  auto& menu = panel.AddComponent<Hearts_IntroScreen>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  const ShadowedLabel caption =
      LabelWithShadow(engine, "BestScoreText", ribbon, kCentre, {0.0f, 16.0f},
                      {kRibbonTextWidth, 110.0f}, "Best score", BoldLine(66.0f, kWhite));
  // The caption and its shadow are two separate texts. The menu holds both, since new words
  // written into one would not appear in the other.
  menu.bestScoreText = caption.text->RefAs<host::Text>();
  menu.bestScoreTextShadow = caption.shadow->RefAs<host::Text>();
  const Records records = BestScoreRows(engine, panel, -170.0f);
  // Pointers to members let one loop bind the three levels. Entry i must name the field for row i
  // of BestScoreRows: easy, normal, hard.
  host::Ref<host::Text> Hearts_IntroScreen::*captions2[] = {&Hearts_IntroScreen::easyText2,
                                                            &Hearts_IntroScreen::normalText2,
                                                            &Hearts_IntroScreen::hardText2};
  host::Ref<host::Text> Hearts_IntroScreen::*numbers[] = {&Hearts_IntroScreen::recordEasy,
                                                          &Hearts_IntroScreen::recordNormal,
                                                          &Hearts_IntroScreen::recordHard};
  for (int i = 0; i < 3; ++i) {
    menu.*captions2[i] = records.captions[i]->RefAs<host::Text>();
    menu.*numbers[i] = records.numbers[i]->RefAs<host::Text>();
  }
  // One entry a level: the object's name, the words on the pill, and the menu's fields that
  // receive the button, its text and its shadow. The entry's index also picks the face from
  // kLevelColours, so the order matters here too.
  const struct {
    const char* name;
    const char* words;
    host::Ref<host::Button> Hearts_IntroScreen::*button;
    host::Ref<host::Text> Hearts_IntroScreen::*text;
    host::Ref<host::Text> Hearts_IntroScreen::*shadow;
  } buttons[] = {
      {"EasyButton", "Easy", &Hearts_IntroScreen::easyButton, &Hearts_IntroScreen::easyText,
       &Hearts_IntroScreen::easyTextShadow},
      {"NormalButton", "Normal", &Hearts_IntroScreen::normalButton, &Hearts_IntroScreen::normalText,
       &Hearts_IntroScreen::normalTextShadow},
      {"HardButton", "Hard", &Hearts_IntroScreen::hardButton, &Hearts_IntroScreen::hardText,
       &Hearts_IntroScreen::hardTextShadow},
  };
  // The buttons stand at -540, -690 and -840 from the panel's top edge. At 130 high and 150 apart,
  // they leave gaps of 20.
  for (int i = 0; i < 3; ++i) {
    const PillParts pill = CaptionButton(engine, buttons[i].name, panel, {0.5f, 1.0f},
                                         {0.0f, -540.0f - 150.0f * static_cast<float>(i)},
                                         {560.0f, 130.0f}, kLevelColours[i], buttons[i].words);
    menu.*buttons[i].button = pill.button->RefAs<host::Button>();
    menu.*buttons[i].text = pill.caption.text->RefAs<host::Text>();
    menu.*buttons[i].shadow = pill.caption.shadow->RefAs<host::Text>();
  }
  menu.exitButton = BackButton(engine, "ExitButton", panel, {0.0f, 0.0f}, {40.0f, 60.0f}, 140.0f)
                        .RefAs<host::Button>();
  // The panel is switched off once its pieces are in place and bound, so the menu is not on show
  // when the scene is built; it has to be made active to appear.
  panel.SetActive(false);
  return menu;
}

Hearts_FinalScore& BuildFinalScore(host::Engine& engine, host::GameObject& parent) {
  host::GameObject& panel = MenuPanel(engine, "FinalScore", parent, {880.0f, 1260.0f}, 40.0f);
  auto& final = panel.AddComponent<Hearts_FinalScore>();
  host::GameObject& ribbon = Ribbon(engine, panel);
  const ShadowedLabel headline =
      LabelWithShadow(engine, "GreatJobText", ribbon, kCentre, {0.0f, 16.0f},
                      {kRibbonTextWidth, 110.0f}, "Great job!", BoldLine(66.0f, kWhite));
  final.greatJobText = headline.text->RefAs<host::Text>();
  final.greatJobTextShadow = headline.shadow->RefAs<host::Text>();
  final.finalScoreText = Label(engine, "FinalScoreText", panel, {0.5f, 1.0f}, {0.0f, -170.0f},
                               {780.0f, 80.0f}, "Points", BoldLine(50.0f, kBrown))
                             .RefAs<host::Text>();
  final.puntos = Label(engine, "Puntos", panel, {0.5f, 1.0f}, {0.0f, -255.0f}, {700.0f, 170.0f},
                       "0", BoldLine(150.0f, kWine))
                     .RefAs<host::Text>();
  const ShadowedLabel best =
      LabelWithShadow(engine, "BestScore", panel, {0.5f, 1.0f}, {0.0f, -455.0f}, {700.0f, 80.0f},
                      "Best score", BoldLine(52.0f, kBrown));
  final.bestScore = best.text->RefAs<host::Text>();
  final.bestScoreShadow = best.shadow->RefAs<host::Text>();
  // Same rows as in the menu, but starting lower, at -560, below the headline, the points and the
  // best score line. They stand at -560, -652 and -744.
  const Records records = BestScoreRows(engine, panel, -560.0f);
  final.easyText = records.captions[0]->RefAs<host::Text>();
  final.normalText = records.captions[1]->RefAs<host::Text>();
  final.hardText = records.captions[2]->RefAs<host::Text>();
  final.recordEasy = records.numbers[0]->RefAs<host::Text>();
  final.recordNormal = records.numbers[1]->RefAs<host::Text>();
  final.recordHard = records.numbers[2]->RefAs<host::Text>();
  // The caption is empty because a replay icon takes its place, so just the button is kept from
  // the returned parts.
  final.playAgain = CaptionButton(engine, "PlayAgain", panel, {0.5f, 0.0f}, {70.0f, 130.0f},
                                  {440.0f, 150.0f}, kLevelColours[1], "")
                        .button->RefAs<host::Button>();
  // The handle was filled by the statement above from a live button, which is why it is followed
  // here without a null check.
  host::GameObject& again = final.playAgain.Get()->Object();
  host::GameObject& mark = Element(engine, "Icon", again, kCentre, {0.0f, 6.0f}, {100.0f, 100.0f});
  // The icon lies over the middle of the button. It lets touches through, so a tap on the picture
  // still reaches the button.
  Picture(mark, SheetSprite(engine, "Sprite/drop", "drop_icon_replay"), Touches::PassThrough);
  final.exitButton = BackButton(engine, "ExitButton", panel, {0.0f, 0.0f}, {40.0f, 60.0f}, 140.0f)
                         .RefAs<host::Button>();
  panel.SetActive(false);
  return final;
}

/// The score bar: back button, points, and the song's progress as a bar that empties.
Hearts_Score& BuildScoreBar(host::Engine& engine, host::GameObject& parent) {
  // The bar hangs from the middle of the canvas's top edge and is built at the kBarHidden offset.
  // The Slide added below is given the resting place, 130 units under that edge.
  host::GameObject& bar =
      Element(engine, "Score", parent, {0.5f, 1.0f}, {0.0f, kBarHidden}, {1010.0f, 200.0f});
  SlicedPicture(bar, UiSprite(engine, "ui_panel"), Touches::PassThrough);
  Slide(bar, {0.0f, -130.0f}, 0.4f);
  auto& score = bar.AddComponent<Hearts_Score>();
  score.back =
      BackButton(engine, "Back", bar, {0.0f, 0.5f}, {100.0f, 0.0f}, 140.0f).RefAs<host::Button>();
  const ShadowedLabel caption =
      LabelWithShadow(engine, "ScoreText", bar, {0.0f, 0.5f}, {265.0f, 38.0f}, {230.0f, 60.0f},
                      "Points", BoldLine(42.0f, kBrown));
  score.scoreText = caption.text->RefAs<host::Text>();
  score.scoreTextShadow = caption.shadow->RefAs<host::Text>();
  score.scoreString = Label(engine, "ScoreString", bar, {0.0f, 0.5f}, {265.0f, -30.0f},
                            {230.0f, 90.0f}, "0", BoldLine(74.0f, kWine))
                          .RefAs<host::Text>();
  host::GameObject& frame =
      Element(engine, "ProgressFrame", bar, {1.0f, 0.5f}, {-45.0f, 0.0f}, {440.0f, 64.0f});
  Picture(frame, UiSprite(engine, "ui_bar_frame"), Touches::PassThrough);
  // The track is 400 x 36 inside a frame of 440 x 64, which leaves a rim of 20 at the sides and 14
  // above and below.
  host::GameObject& track = Element(engine, "Track", frame, kCentre, {0.0f, 0.0f}, {400.0f, 36.0f});
  // The mask cuts the fill off at the track's edges, so the bar empties by sliding left at full
  // size instead of shrinking. At x = -100 the leftmost 100 of its 400 units are hidden and three
  // quarters still show; at -400 nothing does. Without the mask the fill would be drawn across the
  // bar to the left of the track.
  track.AddComponent<host::RectMask>();
  // Designed at its finish, slid out to the left of the track; the bar starts it at (0, 0).
  host::GameObject& fill =
      Element(engine, "ProgressBar", track, {0.0f, 0.5f}, {-400.0f, 0.0f}, {400.0f, 36.0f});
  Picture(fill, UiSprite(engine, "ui_bar_fill"), Touches::PassThrough).color = kLevelColours[2];
  // The score component gets the fill's box, not its picture, because progress is shown by moving
  // it.
  score.progressBar = Box(fill).RefAs<host::RectTransform>();
  bar.SetActive(false);
  return score;
}

}  // namespace

// [SECTION] The whole UI

void BuildHeartsUi(host::Engine& engine, host::GameObject& canvasObject, Hearts_Game& game) {
  // The object passed in must already carry a Canvas: the pointer is followed without a check.
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();

  // The backdrop behind the menus: Mochi's plum, half see-through.
  // It only dims: the menus' panels take their own touches.
  ProgressiveVisibility& fade = Backdrop(engine, "UiBackground", canvasObject,
                                         {.maxAlpha = 0.45f, .velocity = 3.0f, .shields = false});

  // Holds the game's pieces between the backdrop and the curtain. Creation order is drawing order,
  // so the count-down is drawn over the score bar, the two panels over both, and the curtain, made
  // later beside this element, over them all.
  host::GameObject& content = FillingElement(engine, "GameUi", canvasObject);
  Hearts_Score& score = BuildScoreBar(engine, content);
  CountDown& count = CountDownPicture(engine, content, 200.0f);
  Hearts_IntroScreen& menu = BuildIntroScreen(engine, content);
  Hearts_FinalScore& final = BuildFinalScore(engine, content);

  // The curtain, over everything: it covers the screen as the scene starts; open, it sends
  // INITGAME (the menu comes); closed again, EXIT.
  host::GameObject& curtain = BuildCurtain(engine, canvasObject, {.openEvent = Evento::INITGAME});
  // One curtain serves the whole scene: the game, the menu, the final panel and the UI control are
  // given handles to the same object.
  const host::Ref<host::GameObject> cortinilla = curtain.GetRef();
  game.transition = cortinilla;
  menu.transition = cortinilla;
  final.transition = cortinilla;

  // The control comes last because it is handed the pieces built above.
  host::GameObject& controlObject = host::CreateUiElement(engine, "UiControl", canvasObject);
  auto& control = controlObject.AddComponent<Hearts_UiControl>();
  // The handle is copied here, so the game's camera must be set before BuildHeartsUi is called;
  // one assigned to the game later would not reach the control.
  control.camera = game.camara;
  control.score = score.RefAs<Hearts_Score>();
  control.introScreen = menu.RefAs<Hearts_IntroScreen>();
  control.finalScore = final.RefAs<Hearts_FinalScore>();
  control.countDown = count.RefAs<CountDown>();
  control.uiBackground = fade.RefAs<ProgressiveVisibility>();
  control.imagenTransicion = cortinilla;
  control.canvas = canvas.RefAs<host::Canvas>();
}

}  // namespace mochi
