#include <gtest/gtest.h>

#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/PointerRouter.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/SceneFixture.h"

namespace {

// A canvas on a 1080 x 1920 screen; elements are placed in reference units.
struct Ui : mochi::test::SceneFixture {
  host::GameObject* canvas = nullptr;

  explicit Ui(int w = 1080, int h = 1920) : SceneFixture(w, h) {
    Build([&] { canvas = &host::CreateCanvas(app.engine); });
  }
  host::GameObject& Element(const std::string& name, glm::vec2 center, glm::vec2 size,
                            host::GameObject* parent = nullptr) {
    // Without a parent the element goes straight onto the canvas. Both anchors sit at the parent's
    // middle, so the given centre is an offset from there, with y pointing up.
    host::GameObject& o = host::CreateUiElement(app.engine, name, parent ? *parent : *canvas);
    o.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, center, size);
    return o;
  }
  template <class T>
  T& Control(const std::string& name, glm::vec2 center, glm::vec2 size) {
    host::GameObject& o = Element(name, center, size);
    // The control shares its object with a picture, which is what the pointer raycast finds.
    o.AddComponent<host::Image>();
    return o.AddComponent<T>();
  }
  // Screen pixels of a canvas point given from the canvas centre.
  glm::vec2 Screen(glm::vec2 fromCenter) {
    auto* c = canvas->GetComponent<host::Canvas>();
    // Canvas points count from a corner, so half the canvas size is added first. On the default
    // screen {0, 0} becomes pixel (540, 960).
    return c->CanvasToScreen(c->Size() * 0.5f + fromCenter);
  }
  // The base class must be named here, since this method hides the inherited one and would
  // otherwise call itself.
  void Tap(glm::vec2 fromCenter, int finger = 0) { SceneFixture::Tap(Screen(fromCenter), finger); }
};

}  // namespace

TEST(UiLayout, AnchoredRectanglesFollowTheScreen) {
  struct Case {
    int w, h;
    glm::vec2 canvas;  // expected canvas size in units
  };
  // The canvas matches the reference 1080 x 1920 by the geometric mean of both axes.
  for (Case c :
       {Case{1080, 1920, {1080, 1920}}, Case{540, 960, {1080, 1920}},
        Case{1080, 2400, {1080 * 1.0f / std::sqrt(1.25f) * 1.0f, 2400 / std::sqrt(1.25f)}}}) {
    // Halving both axes gives a scale of 0.5 and leaves the canvas at 1080 x 1920 units. At 1080 x
    // 2400 the ratios are 1 and 1.25, so the scale is sqrt(1.25), about 1.118, and the canvas is
    // about 966 x 2147 units.
    Ui ui(c.w, c.h);
    auto* canvas = ui.canvas->GetComponent<host::Canvas>();
    EXPECT_NEAR(canvas->Size().x, c.canvas.x, 0.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->Size().y, c.canvas.y, 0.5f);

    // Top right corner, 200 x 100, 20 units in from both edges.
    host::GameObject& corner = host::CreateUiElement(ui.app.engine, "Corner", *ui.canvas);
    auto* rt = corner.GetComponent<host::RectTransform>();
    // With anchors and pivot all in the top right corner, the position moves the rectangle's own
    // corner. Its left edge is then the canvas width - 20 - 200, and its bottom edge the canvas
    // height - 20 - 100.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1.0f, 1.0f};
    rt->anchoredPosition = {-20.0f, -20.0f};
    rt->sizeDelta = {200.0f, 100.0f};
    host::UiRect r = rt->RectInParent();
    EXPECT_NEAR(r.min.x, canvas->Size().x - 220.0f, 0.01f);
    EXPECT_NEAR(r.min.y, canvas->Size().y - 120.0f, 0.01f);
    EXPECT_EQ(r.size, glm::vec2(200.0f, 100.0f));
    EXPECT_EQ(rt->Rect().min, glm::vec2(-200.0f, -100.0f));  // relative to its pivot

    // A bottom bar stretched across with insets 10 left, 30 right, 100 tall.
    host::GameObject& bar = host::CreateUiElement(ui.app.engine, "Bar", *ui.canvas);
    auto* b = bar.GetComponent<host::RectTransform>();
    b->anchorMin = {0.0f, 0.0f};
    b->anchorMax = {1.0f, 0.0f};
    b->pivot = {0.5f, 0.0f};
    // Each offset is measured from its own anchor: the minimum from the bottom left corner, the
    // maximum from the bottom right one. The right inset is therefore negative, and 100 becomes
    // the height because both anchors lie at y = 0.
    b->SetOffsetMin({10.0f, 0.0f});
    b->SetOffsetMax({-30.0f, 100.0f});
    r = b->RectInParent();
    EXPECT_NEAR(r.min.x, 10.0f, 0.01f);
    EXPECT_NEAR(r.Max().x, canvas->Size().x - 30.0f, 0.01f);
    EXPECT_NEAR(r.size.y, 100.0f, 0.01f);
    EXPECT_NEAR(b->OffsetMin().x, 10.0f, 0.01f);

    // A child filling its parent with 5-unit insets, and its pixel corners on screen.
    host::GameObject& inner = host::CreateUiElement(ui.app.engine, "Inner", corner);
    auto* in = inner.GetComponent<host::RectTransform>();
    // Insets are taken from both sides, so 200 x 100 shrinks to 190 x 90.
    in->Stretch({5, 5, 5, 5});
    EXPECT_EQ(in->Size(), glm::vec2(190.0f, 90.0f));
    glm::vec2 corners[4];
    in->CanvasCorners(corners);
    // Index 2 is the top right corner. The parent's margin of 20 and the inset of 5 add up to 25
    // units.
    EXPECT_NEAR(corners[2].x, canvas->Size().x - 25.0f, 0.01f);
    EXPECT_NEAR(corners[2].y, canvas->Size().y - 25.0f, 0.01f);
    // Units become pixels through the scale factor, so the same 25 units are 12.5 pixels on the
    // 540-wide screen.
    EXPECT_NEAR(canvas->CanvasToScreen(corners[2]).x, c.w - 25.0f * canvas->ScaleFactor(), 0.05f);
  }
}

TEST(UiLayout, VerticalGroupStacksChildrenAndFitsItsHeight) {
  Ui ui;
  host::GameObject& list = ui.Element("List", {0, 0}, {600, 10});
  auto& group = list.AddComponent<host::VerticalLayoutGroup>();
  // The order is left, bottom, right, top: the height below uses 30 above the rows and 20 under
  // them, and the width loses 10 on each side.
  group.padding = {10, 20, 10, 30};
  group.spacing = 15;
  group.fitHeight = true;
  // The rows are only 10 wide here; the group stretches them to 600 - 10 - 10 = 580 and keeps
  // their heights.
  for (float h : {100.0f, 50.0f, 80.0f}) ui.Element("Row", {0, 0}, {10, h}, &list);
  // An inactive child takes no room. If it counted, the fitted height would grow by its 500 units
  // and one more gap.
  ui.Element("Hidden", {0, 0}, {10, 500}, &list).SetActive(false);
  // Lays the group out at once, so the sizes can be read without stepping a frame.
  host::ForceLayout(*list.GetComponent<host::RectTransform>());
  auto* rt = list.GetComponent<host::RectTransform>();
  EXPECT_FLOAT_EQ(rt->Size().y, 30 + 100 + 15 + 50 + 15 + 80 + 20);
  // Read after the layout, because fitting changes the height from 10 to 310 and moves the top
  // edge with it.
  const float top = rt->Rect().Max().y;
  float expectedTop = top - 30;
  for (std::size_t i = 0; i < 3; ++i) {
    host::UiRect r = list.Child(i)->GetComponent<host::RectTransform>()->RectInParent();
    EXPECT_FLOAT_EQ(r.Max().y, expectedTop);
    EXPECT_FLOAT_EQ(r.size.x, 580.0f);
    expectedTop -= r.size.y + 15;
  }
}

TEST(UiButtons, AClickFiresItsListenersOnce) {
  Ui ui;
  auto& button = ui.Control<host::Button>("Play", {0, 0}, {300, 150});
  int a = 0, b = 0;
  button.onClick.Add([&] { ++a; });
  const host::ListenerId idB = button.onClick.Add([&] { ++b; });
  ui.Tap({0, 0});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  button.onClick.Remove(idB);
  // Off centre but still inside, as the button reaches 150 units sideways and 75 up or down.
  ui.Tap({100, 50});
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);

  // Held: no click yet, and the finger is claimed from the scene's touch readers.
  ui.app.platform.touches.Down(0, ui.Screen({0, 0}));
  ui.app.Step();
  EXPECT_EQ(a, 2);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(ui.app.engine.Input().UnclaimedTouches().empty());
  // Released away from the button: no click.
  ui.app.platform.touches.Move(0, ui.Screen({400, 400}));
  ui.app.Step();
  ui.app.platform.touches.Up(0, ui.Screen({400, 400}));
  ui.app.Step();
  EXPECT_EQ(a, 2);
  EXPECT_FALSE(button.IsPressed());

  // Not touchable: no click. A tap beside it reaches the scene's readers unclaimed.
  button.interactable = false;
  ui.Tap({0, 0});
  EXPECT_EQ(a, 2);
  // A second finger is used, 600 units above the centre and so well outside the button.
  ui.app.platform.touches.Down(1, ui.Screen({0, 600}));
  ui.app.Step();
  ASSERT_EQ(ui.app.engine.Input().UnclaimedTouches().size(), 1u);

  // A listener that removes itself while clicked runs once.
  button.interactable = true;
  // Lifts the second finger, so that it is not still down during the taps that follow.
  ui.app.platform.touches.Up(1, ui.Screen({0, 600}));
  ui.app.Step();
  int once = 0;
  host::ListenerId self = 0;
  // The id is known only after Add returns, so the listener captures the variable by reference and
  // reads it when clicked.
  self = button.onClick.Add([&] {
    ++once;
    button.onClick.Remove(self);
  });
  ui.Tap({0, 0});
  ui.Tap({0, 0});
  EXPECT_EQ(once, 1);
}

TEST(UiButtons, AButtonUnderATouchCatchingPictureIsNotClicked) {
  Ui ui;
  auto& button = ui.Control<host::Button>("Under", {0, 0}, {300, 150});
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  host::GameObject& cover = ui.Element("Cover", {0, 0}, {600, 600});  // a later sibling: on top
  auto& picture = cover.AddComponent<host::Image>();
  picture.color = {1, 1, 1, 0.0f};  // even an invisible picture shields when it catches touches
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui.app.engine.Service<host::PointerRouter>().RaycastUi(ui.Screen({0, 0})), &picture);

  // With the flag off the picture stays in place, but the raycast passes through it to the button.
  picture.raycastTarget = false;
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // A hidden object does not shield the button, even with its picture set to catch touches again.
  cover.SetActive(false);
  picture.raycastTarget = true;
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST(UiButtons, WhatAMaskClipsAwayCatchesNoTouches) {
  Ui ui;
  // A control drawn first, then a list viewport whose rows run past its bottom edge: one row
  // inside, one across the edge, one wholly below it, over the control.
  auto& playPause = ui.Control<host::Button>("PlayPause", {0, -500}, {300, 200});
  host::GameObject& view = ui.Element("Viewport", {0, 0}, {600, 400});
  auto& mask = view.AddComponent<host::RectMask>();
  std::vector<int> rowClicks(3, 0);
  const float rowY[] = {100, -200, -500};
  for (int i = 0; i < 3; ++i) {
    host::GameObject& row = ui.Element("Row" + std::to_string(i), {0, rowY[i]}, {600, 150}, &view);
    row.AddComponent<host::Image>();
    row.AddComponent<host::Button>().onClick.Add([&rowClicks, i] { ++rowClicks[i]; });
  }
  int playClicks = 0;
  playPause.onClick.Add([&] { ++playClicks; });
  auto& router = ui.app.engine.Service<host::PointerRouter>();

  struct Case {
    glm::vec2 at;
    std::vector<int> rows;
    int play;
  };
  const Case cases[] = {
      {{0, 100}, {1, 0, 0}, 0},   // a row inside the viewport
      {{0, -150}, {1, 1, 0}, 0},  // the shown part of the row across the edge
      {{0, -250}, {1, 1, 0}, 0},  // its hidden part: nothing
      {{0, -500}, {1, 1, 0}, 1},  // the control under the hidden row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.y);
    ui.Tap(c.at);
    EXPECT_EQ(rowClicks, c.rows);
    EXPECT_EQ(playClicks, c.play);
  }
  EXPECT_EQ(router.RaycastUi(ui.Screen({0, -500})), playPause.GetComponent<host::Image>());
  EXPECT_EQ(router.RaycastUi(ui.Screen({0, -250})), nullptr);

  // Without the mask the rows are drawn, and caught, everywhere.
  mask.SetEnabled(false);
  ui.Tap({0, -500});
  EXPECT_EQ(rowClicks, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(playClicks, 1);
}

TEST(UiButtons, PressedPictureShowsWhileHeld) {
  Ui ui;
  auto& lib = ui.app.engine.Service<host::SpriteLibrary>();
  auto& button = ui.Control<host::Button>("Skin", {0, 0}, {180, 180});
  auto* image = button.GetComponent<host::Image>();
  image->sprite = lib.Load("Sprite/normal_sprite", "normal_off");
  button.pressedSprite = lib.Load("Sprite/normal_sprite", "normal_on");
  // Stops the test if either sprite failed to load. Two null sprites would compare equal below,
  // and reading the name would dereference null.
  ASSERT_TRUE(image->sprite && button.pressedSprite);
  ui.app.platform.touches.Down(0, ui.Screen({0, 0}));
  ui.app.Step();
  // The swap is made on the picture's own sprite field, and the release has to put the earlier
  // sprite back.
  EXPECT_EQ(image->sprite, button.pressedSprite);
  ui.app.platform.touches.Up(0, ui.Screen({0, 0}));
  ui.app.Step();
  EXPECT_EQ(image->sprite->name, "normal_off");
}

TEST(UiControls, SliderWithWholeNumbersRounds) {
  Ui ui;
  auto& slider = ui.Control<host::Slider>("Slider", {0, 0}, {1000, 80});
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
  slider.SetValue(2.6f);
  EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
  slider.SetValue(3.2f);  // rounds to the same value: no change heard
  // Values outside the range are clamped, so 42 is stored and reported as 10.
  slider.SetValue(42.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
  EXPECT_EQ(heard, (std::vector<float>{3.0f, 10.0f}));

  // Touching at 0.32 of its width and dragging to 0.76 gives 3 and then 8.
  ui.app.platform.touches.Down(0, ui.Screen({-500 + 320, 0}));
  ui.app.Step();
  EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
  ui.app.platform.touches.Move(0, ui.Screen({-500 + 760, 30}));
  ui.app.Step();
  EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
  ui.app.platform.touches.Up(0, ui.Screen({-500 + 760, 30}));
  ui.app.Step();

  slider.wholeNumbers = false;
  slider.SetValue(812.7f / 100.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 8.127f);
}

TEST(UiControls, ToggleFlipsAndShowsItsMark) {
  Ui ui;
  auto& toggle = ui.Control<host::Toggle>("Mute", {0, 0}, {120, 120});
  host::GameObject& mark = ui.Element("Check", {0, 0}, {80, 80}, &toggle.Object());
  auto& check = mark.AddComponent<host::Image>();
  // The mark lies over the middle of the toggle, so it is kept from catching the tap itself.
  check.raycastTarget = false;
  toggle.graphic = check.RefAs<host::Graphic>();
  std::vector<bool> heard;
  toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
  // One frame lets the toggle, which starts off, hide its mark. Only the picture component is
  // disabled; the object stays active.
  ui.app.Step();
  EXPECT_FALSE(check.Enabled());
  ui.Tap({0, 0});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
  ui.Tap({0, 0});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(UiControls, ScrollViewDragsWithinItsEndsAndTakesOverButtonDrags) {
  Ui ui;
  host::GameObject& view = ui.Element("Strip", {0, 0}, {600, 200});
  view.AddComponent<host::Image>();
  auto& scroll = view.AddComponent<host::ScrollRect>();
  scroll.vertical = false;
  host::GameObject& content = host::CreateUiElement(ui.app.engine, "Content", view);
  auto* crt = content.GetComponent<host::RectTransform>();
  // Pinned to the left edge of the view, the content begins at its start. It is 1800 wide in a
  // view of 600, which leaves 1200 units of travel.
  crt->anchorMin = crt->anchorMax = crt->pivot = {0.0f, 0.5f};
  crt->sizeDelta = {1800, 200};
  scroll.content = crt->RefAs<host::RectTransform>();
  host::GameObject& b = ui.Element("Dance", {0, 0}, {200, 200}, &content);
  // Placed again from the content's left edge. That edge is at -300 on the canvas, so the button's
  // centre is at -100 and it covers -200 to 0.
  b.GetComponent<host::RectTransform>()->Place({0.0f, 0.5f}, {200, 0}, {200, 200});
  b.AddComponent<host::Image>();
  int clicks = 0;
  b.AddComponent<host::Button>().onClick.Add([&] { ++clicks; });
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);

  // Drag left by 600 units starting on the button: the strip scrolls, the button is not clicked.
  glm::vec2 at{-100 + 50, 0};
  ui.app.platform.touches.Down(0, ui.Screen(at));
  ui.app.Step();
  // Six steps of 100 make the 600 units. The finger ends at -650, outside the view, and the drag
  // still counts.
  for (int i = 0; i < 6; ++i) {
    at.x -= 100;
    ui.app.platform.touches.Move(0, ui.Screen(at));
    ui.app.Step();
  }
  ui.app.RunFrames(10);  // held still: the glide is cancelled at release
  ui.app.platform.touches.Up(0, ui.Screen(at));
  ui.app.Step();
  // Gives any leftover glide time to show; the position must still be 600 / 1200 = 0.5 afterwards.
  ui.app.RunFrames(30);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 600.0f / 1200.0f, 0.01f);

  scroll.SetHorizontalNormalizedPosition(5.0f);  // clamped at the right end
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 1.0f);
  EXPECT_NEAR(crt->RectInParent().Max().x, view.GetComponent<host::RectTransform>()->Rect().Max().x,
              0.01f);
}

TEST(UiControls, TextFieldTakesTypingWhileFocused) {
  Ui ui;
  auto& field = ui.Control<host::InputField>("Greeting", {0, 200}, {800, 120});
  host::GameObject& label = ui.Element("Text", {0, 0}, {780, 100}, &field.Object());
  auto& text = label.AddComponent<host::Text>();
  field.textComponent = text.RefAs<host::Text>();
  // The limit counts letters, not bytes: the final text has eight letters but takes nine bytes in
  // UTF-8.
  field.characterLimit = 8;
  field.SetText("Hola!");
  int selected = 0;
  std::string ended;
  field.onSelect.Add([&] { ++selected; });
  field.onEndEdit.Add([&](const std::string& s) { ended = s; });

  ui.app.platform.Type("ignored");  // typing without focus goes nowhere
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "Hola!");
  ui.Tap({0, 200});
  EXPECT_TRUE(field.IsFocused());
  EXPECT_EQ(selected, 1);
  // The backspaces turn "Hola!" into "Ho", and the four new letters make six.
  ui.app.platform.Type("\b\b\bé mu");  // deletes three, adds a two-byte letter
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "Hoé mu");
  // Only two places are left, so "ch" is taken and the rest is dropped.
  ui.app.platform.Type("chisimo");
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "Hoé much");  // eight characters at most
  // A tap elsewhere ends the editing; the text stays.
  ui.Tap({0, -600});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, "Hoé much");
  EXPECT_EQ(text.text, "Hoé much");
}

TEST(UiControls, ATextFieldCountsItsCharactersAsTheyAreTyped) {
  Ui ui;
  auto& field = ui.Control<host::InputField>("Message", {0, 200}, {800, 120});
  field.characterLimit = 5;
  ui.Tap({0, 200});
  ASSERT_TRUE(field.IsFocused());
  // A million characters in one frame: the first five stay, in one pass over what was typed.
  ui.app.platform.Type("é" + std::string(1'000'000, 'x'));
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "éxxxx");
  // Deleting counts down as it goes: a two-byte letter goes as one, and room opens again.
  ui.app.platform.Type("\b\b\b\bñé\u00fc");
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "éñéü");
  ui.app.platform.Type("abc");
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "éñéüa");
  // A text set from outside is cut at the limit in the same single pass and counted once.
  field.SetText(std::string(2'000'000, 'y'));
  EXPECT_EQ(field.GetText(), "yyyyy");
  ui.app.platform.Type("\bz");
  ui.app.Step();
  EXPECT_EQ(field.GetText(), "yyyyz");
}

namespace {

// Records the callbacks it receives as text, in order, so a test can compare the whole sequence.
// The dragged piece and the slot both carry one, which shows both sides of a contact.
class Piece : public host::Component {
 public:
  // Ties the engine's message names to the methods. The trigger handlers receive the tag of the
  // other object.
  MOCHI_HANDLERS(host::On("OnMouseDown", &Piece::Down), host::On("OnMouseDrag", &Piece::Drag),
                 host::On("OnMouseUp", &Piece::Up), host::On("OnTriggerEnter2D", &Piece::Enter),
                 host::On("OnTriggerExit2D", &Piece::Exit))
  void Down() { log += "down "; }
  // Counted apart from the log, since a held pointer sends this once a frame.
  void Drag() { ++drags; }
  void Up() { log += "up "; }
  void Enter(std::string tag) {
    // The current contact is read while the callback runs, and its collider is kept for the test
    // to check later.
    log += "enter:" + tag + " ";
    other = host::Physics2D::CurrentContact().other;
  }
  void Exit(std::string tag) { log += "exit:" + tag + " "; }
  std::string log;
  int drags = 0;
  host::Collider2D* other = nullptr;
};

}  // namespace

TEST(World, PointerOnObjectsAndTriggerAreas) {
  platform::headless::HeadlessApp app;
  Piece* piece = nullptr;
  Piece* slot = nullptr;
  host::GameObject* pieceObject = nullptr;
  app.engine.Build([&] {
    host::GameObject& cam = app.engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<host::Camera>();
    pieceObject = &app.engine.CreateObject("Piece");
    pieceObject->tag = "Piece";
    pieceObject->transform.localPosition = {-2, 0, 0};
    piece = &pieceObject->AddComponent<Piece>();
    // Only the piece is a trigger; that is enough for both objects to be told of the overlap.
    pieceObject->AddComponent<host::BoxCollider2D>().isTrigger = true;
    host::GameObject& s = app.engine.CreateObject("Slot");
    s.tag = "Slot";
    s.transform.localPosition = {2, 0, 0};
    slot = &s.AddComponent<Piece>();
    s.AddComponent<host::CircleCollider2D>().radius = 0.5f;
  });
  // World (-2, 0) is pixel (540 - 384, 960); the slot at (+2, 0) is pixel (924, 960).
  app.platform.touches.Down(0, {156, 960});
  app.Step();
  EXPECT_EQ(piece->log, "down ");
  EXPECT_TRUE(app.engine.Input().UnclaimedTouches().empty());
  // The finger stays still, yet each frame held sends a drag. The frame of the press sent none, so
  // three steps give exactly three.
  for (int i = 0; i < 3; ++i) app.Step();
  EXPECT_EQ(piece->drags, 3);
  // The centres are now 0.4 apart, less than the slot's radius of 0.5, so the two shapes overlap.
  pieceObject->transform.localPosition = {1.6f, 0, 0};  // dragged onto the slot
  app.Step();
  EXPECT_EQ(piece->log, "down enter:Slot ");
  EXPECT_EQ(slot->log, "enter:Piece ");
  EXPECT_EQ(&piece->other->Object(), &slot->Object());
  app.platform.touches.Up(0, {900, 100});  // released far away: still told
  app.Step();
  EXPECT_EQ(piece->log, "down enter:Slot up ");
  // Moving the piece away ends the overlap, and the next step reports the exit to the slot.
  pieceObject->transform.localPosition = {-2, 0, 0};
  app.Step();
  EXPECT_EQ(slot->log, "enter:Piece exit:Piece ");
  // A touch on empty world goes to the scene's readers.
  app.platform.touches.Down(0, {540, 1500});
  app.Step();
  EXPECT_EQ(app.engine.Input().UnclaimedTouches().size(), 1u);
  EXPECT_EQ(slot->log, "enter:Piece exit:Piece ");
}
