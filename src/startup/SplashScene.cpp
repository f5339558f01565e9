#include "startup/SplashScene.h"

#include <string>
#include <utility>

#include "analytics/AnalyticsInitializer.h"
#include "character/MochiRig.h"
#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/SpriteRenderer.h"
#include "startup/ElementUiAgeRotation.h"
#include "startup/HoldingButton.h"
#include "startup/LoadingWindow.h"
#include "startup/Splash.h"
#include "startup/UiAgeGate.h"
#include "startup/UiAgeRotation.h"

namespace mochi {

namespace {

constexpr float kPixelsPerUnit = 192.0f;  // the sprite sheets' reference pixels per world unit

using namespace kit;

/// Where a pop-up panel rests: below the bottom of any screen shape the canvas takes.
constexpr glm::vec2 kPanelOut{0.0f, -2600.0f};

/// A handler of `target` to connect to a scene event; it does nothing once `target` is gone.
template <class T, class F>
auto Wire(T& target, F call) {
  return [ref = target.template RefAs<T>(), call](auto... args) {
    if (T* t = ref.Get()) call(*t, args...);
  };
}

struct LabelledButton {
  host::Button* button;
  host::Text* label;
};

/// A pill button tinted `tint`, with a bold white label.
LabelledButton LabelledPill(host::Engine& engine, const char* name, host::GameObject& parent,
                            glm::vec2 position, glm::vec4 tint) {
  host::Button& button =
      PillButton(engine, name, parent, kCentre, position, {380.0f, 140.0f}, tint);
  host::Text& label = Label(engine, "Text", button.Object(), kCentre, {0.0f, 6.0f},
                            {340.0f, 110.0f}, "", {.size = 56.0f, .bold = true, .wrap = false});
  return {&button, &label};
}

/// A cream panel that rests below the screen and slides to the middle.
host::GameObject& Panel(host::Engine& engine, const char* name, host::GameObject& canvas,
                        glm::vec2 size) {
  return SlidingPanel(engine, name, canvas, size, kPanelOut, {0.0f, 40.0f}, 0.45f);
}

MoveUIelement& MoveOf(host::GameObject& o) {
  return *o.GetComponent<MoveUIelement>();
}

/// A round arrow button of the year wheel, pointing up (or down, turned half round).
HoldingButton& ArrowButton(host::Engine& engine, const char* name, host::GameObject& parent,
                           glm::vec2 position, bool up) {
  host::GameObject& o = Element(engine, name, parent, kCentre, position, {170.0f, 170.0f});
  Picture(o, UiSprite(engine, "ui_button_round_off"), Touches::Catch);
  auto& hold = o.AddComponent<HoldingButton>();
  hold.pressColor = {0.82f, 0.78f, 0.96f, 1.0f};
  host::GameObject& icon = Element(engine, "Icon", o, kCentre, {0.0f, 6.0f}, {120.0f, 120.0f});
  Picture(icon, UiSprite(engine, "ui_icon_arrow_up"), Touches::PassThrough);
  if (!up) icon.transform.SetLocalAngleZ(180.0f);
  return hold;
}

/// The slots of the year wheel, top to bottom: slot 0 above the window (clipped, transparent),
/// then the year before, the chosen year (large) and the year after.
struct SlotLayout {
  float y;
  float alpha;
  float scale;
};
constexpr SlotLayout kSlots[] = {
    {250.0f, 0.0f, 0.6f}, {125.0f, 0.4f, 0.75f}, {0.0f, 1.0f, 1.2f}, {-125.0f, 0.4f, 0.75f}};

}  // namespace

void RegisterStartupScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kSplash, [](host::Engine& e) { BuildSplashScene(e); });
}

std::vector<std::string> SplashSheets() {
  return {"Sprite/splash", "Sprite/ui",        "Sprite/ui_curtain",   "Sprite/ui_panel",
          "Sprite/mochi",  "Sprite/particles", "Sprite/normal_sprite"};
}

void BuildSplashScene(host::Engine& engine) {
  // [SECTION] World: the splash background filling the screen at any aspect, and Mochi standing
  // on its rug, in its resting pose.
  BuildMainCamera(engine, kWallColour);
  engine.CreateObject("Background").AddComponent<host::SpriteRenderer>().sprite =
      engine.Service<host::SpriteLibrary>().Load("Sprite/splash", "splash_background");
  host::GameObject& mochi = engine.Instantiate(MochiPrefab());
  mochi.transform.localPosition = {0.0f, (960.0f - 1440.0f) / kPixelsPerUnit, -1.0f};
  mochi.transform.localScale = glm::vec3(0.9f);

  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  Label(engine, "Title", canvas, {0.5f, 1.0f}, {0.0f, -300.0f}, {1000.0f, 240.0f}, "Mochi",
        Bold(190.0f, kRose));

  // [SECTION] Loading bar: its label over a trough in which the 400-unit bar slides in from the
  // left under a mask; at 200 units per second a start with everything at hand lasts 2 s.
  host::GameObject& loading =
      Element(engine, "LoadingWindow", canvas, {0.5f, 0.0f}, {0.0f, 300.0f}, {440.0f, 160.0f});
  host::Text& loadingText = Label(engine, "Texto", loading, kCentre, {0.0f, 62.0f}, {700.0f, 80.0f},
                                  "", Bold(54.0f, kPlum));
  host::GameObject& frame =
      Element(engine, "Frame", loading, kCentre, {0.0f, -30.0f}, {440.0f, 64.0f});
  Picture(frame, UiSprite(engine, "ui_bar_frame"), Touches::Catch);
  host::GameObject& well = Element(engine, "Mask", frame, kCentre, {0.0f, 0.0f}, {400.0f, 36.0f});
  well.AddComponent<host::RectMask>();
  host::GameObject& bar =
      Element(engine, "Barra", well, {0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 36.0f});
  Picture(bar, UiSprite(engine, "ui_bar_fill"), Touches::Catch);
  auto& loadingWindow = loading.AddComponent<LoadingWindow>();
  loadingWindow.texto = loadingText.RefAs<host::Text>();
  loadingWindow.barra = Box(bar).RefAs<host::RectTransform>();

  host::Text& copyright =
      Label(engine, "Copyright", canvas, {0.5f, 0.0f}, {0.0f, 90.0f}, {1000.0f, 80.0f}, "",
            {.size = 34.0f, .colour = WithAlpha(kPlum, 0.7f)});

  // [SECTION] Behind the pop-ups: the dimming background and the full-screen button.
  ProgressiveVisibility& fade =
      Backdrop(engine, "BackgroundPopUp", canvas, PopUpBackdrop(0.55f, 2.0f));
  host::GameObject& backgroundObject = FillingElement(engine, "BackgroundButton", canvas);
  Picture(backgroundObject, nullptr, Touches::Catch).color = glm::vec4(0.0f);
  auto& backgroundButton = backgroundObject.AddComponent<host::Button>();

  // [SECTION] Age gate: the question, the year wheel between its arrows, the accept button.
  host::GameObject& agePanel = Panel(engine, "PopUpAgeGate", canvas, {900.0f, 1240.0f});
  host::Text& question = Label(engine, "Question", agePanel, kCentre, {0.0f, 440.0f},
                               {780.0f, 240.0f}, "", {.size = 56.0f, .colour = kPlum});
  auto& gate = agePanel.AddComponent<UiAgeGate>();
  HoldingButton& earlier = ArrowButton(engine, "Previous", agePanel, {0.0f, 245.0f}, true);
  host::GameObject& window =
      Element(engine, "Wheel", agePanel, kCentre, {0.0f, 10.0f}, {460.0f, 340.0f});
  window.AddComponent<host::RectMask>();
  // The chosen year's band: a pale lavender.
  Picture(Element(engine, "Chosen", window, kCentre, {0.0f, 0.0f}, {420.0f, 130.0f}), nullptr,
          Touches::PassThrough)
      .color = {0xEE / 255.0f, 0xE9 / 255.0f, 0xFF / 255.0f, 1.0f};
  auto& wheel = window.AddComponent<UiAgeRotation>();
  int slot = 0;
  for (const SlotLayout& s : kSlots) {
    const std::string name = "Year" + std::to_string(slot++);
    host::GameObject& o = Element(engine, name, window, kCentre, {0.0f, s.y}, {420.0f, 120.0f});
    o.transform.localScale = glm::vec3(s.scale);
    host::Text& text = AddText(
        o, "",
        {.size = 84.0f, .colour = WithAlpha(kLavender, s.alpha), .bold = true, .wrap = false});
    auto& label = o.AddComponent<ElementUiAgeRotation>();
    label.texto = text.RefAs<host::Text>();
    label.FinishMoveEvent.Add(Wire(wheel, [](UiAgeRotation& w) { w.FinishMoveEventReciver(); }));
    wheel.texts.push_back(label.RefAs<ElementUiAgeRotation>());
  }
  HoldingButton& later = ArrowButton(engine, "Next", agePanel, {0.0f, -225.0f}, false);
  LabelledButton ageAccept = LabelledPill(engine, "Accept", agePanel, {0.0f, -450.0f}, kButtonMint);
  gate.ageRotation = wheel.RefAs<UiAgeRotation>();
  wheel.allowToMoveEvent.Add(Wire(gate, [](UiAgeGate& g) { g.AllowToMoveEventReciver(); }));
  earlier.eventButton.Add(Wire(gate, [](UiAgeGate& g) { g.PreviousYear(); }));
  later.eventButton.Add(Wire(gate, [](UiAgeGate& g) { g.NextYear(); }));
  ageAccept.button->onClick.Add(Wire(gate, [](UiAgeGate& g) { g.Accept(); }));

  // [SECTION] Analytics consent: the question and yes / no.
  host::GameObject& consentPanel = Panel(engine, "PopUpAnalytics", canvas, {900.0f, 960.0f});
  host::Text& consentText = Label(engine, "Text", consentPanel, kCentre, {0.0f, 150.0f},
                                  {780.0f, 520.0f}, "", {.size = 54.0f, .colour = kPlum});
  LabelledButton yes = LabelledPill(engine, "Accept", consentPanel, {190.0f, -320.0f}, kCoral);
  LabelledButton no = LabelledPill(engine, "Cancel", consentPanel, {-190.0f, -320.0f}, kLavender);
  // The buttons are narrower here, side by side.
  for (host::Button* b : {yes.button, no.button}) {
    b->GetComponent<host::RectTransform>()->SetSize({340.0f, 140.0f});
  }

  // [SECTION] Version and no-connection message: the text, accept, and cancel under it (hidden
  // for the no-connection window and for a blocking update).
  host::GameObject& messagePanel =
      Panel(engine, "PopUpVersionAndNoConnection", canvas, {900.0f, 1000.0f});
  host::Text& messageText = Label(engine, "Text", messagePanel, kCentre, {0.0f, 190.0f},
                                  {780.0f, 480.0f}, "", {.size = 56.0f, .colour = kPlum});
  LabelledButton accept = LabelledPill(engine, "Accept", messagePanel, {0.0f, -200.0f}, kCoral);
  LabelledButton cancel = LabelledPill(engine, "Cancel", messagePanel, {0.0f, -370.0f}, kLavender);

  // [SECTION] The controller, its links and its wiring. Analytics starts with the first scene.
  host::GameObject& controller = engine.CreateObject("Splash");
  controller.AddComponent<AnalyticsInitializer>();
  auto& splash = controller.AddComponent<Splash>();
  splash.backgroundPopUp = fade.RefAs<ProgressiveVisibility>();
  splash.popUpAgeGate = MoveOf(agePanel).RefAs<MoveUIelement>();
  splash.popUpAnalytics = MoveOf(consentPanel).RefAs<MoveUIelement>();
  splash.popUpVersionAndNoConnection = MoveOf(messagePanel).RefAs<MoveUIelement>();
  splash.acceptButton = accept.button->RefAs<host::Button>();
  splash.cancelButton = cancel.button->RefAs<host::Button>();
  splash.buttonAcceptText = accept.label->RefAs<host::Text>();
  splash.buttonCancelText = cancel.label->RefAs<host::Text>();
  splash.popUpText = messageText.RefAs<host::Text>();
  splash.acceptButtonAnalytics = yes.button->RefAs<host::Button>();
  splash.cancelButtonAnalytics = no.button->RefAs<host::Button>();
  splash.buttonAcceptTextAnalytics = yes.label->RefAs<host::Text>();
  splash.buttonCancelTextAnalytics = no.label->RefAs<host::Text>();
  splash.popUpTextAnalytics = consentText.RefAs<host::Text>();
  splash.backgroundButton = backgroundButton.RefAs<host::Button>();
  splash.copyright = copyright.RefAs<host::Text>();
  splash.ageGateQuestion = question.RefAs<host::Text>();
  splash.ageGateTextButton = ageAccept.label->RefAs<host::Text>();
  splash.loadingWindow = loadingWindow.RefAs<LoadingWindow>();
  loadingWindow.ChangeToMainScene.Add(
      Wire(splash, [](Splash& s, bool isAllOK) { s.ChangeToMainScene(isAllOK); }));
  gate.ageEvent.Add(
      Wire(splash, [](Splash& s, bool isAdult) { s.CheckForAnaliticsPopUp(isAdult); }));
}

}  // namespace mochi
