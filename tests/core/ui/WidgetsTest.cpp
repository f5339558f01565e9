// The UI widgets every scene places: the sliding element's half-cosine and its arrival events,
// the scene curtain, fades of pictures, the self-dismissing message, the spinner, the marquee,
// the two-picture button and the button skin, on real objects stepped frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/Buttons.h"
#include "core/ui/Loading.h"
#include "core/ui/MessageWindow.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/ScrollingTextManager.h"
#include "core/ui/SwitchSpriteButton.h"
#include "core/ui/Transition.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using mochi::Evento;

/// Notes every bus event it hears, in order.
class Journal : public host::Component {
 public:
  // The strings here and the Evento values in the fixture's Listen loop are two halves of one
  // registration: an event missing from either is not noted, so a new one goes in both places.
  MOCHI_HANDLERS(host::On("Exit", &Journal::Exit), host::On("InitGame", &Journal::InitGame),
                 host::On("SetOff", &Journal::SetOff), host::On("ShowBanner", &Journal::ShowBanner))
  std::vector<std::string> heard;
  void Exit() { heard.push_back("Exit"); }
  void ShowBanner() { heard.push_back("ShowBanner"); }
  void InitGame() { heard.push_back("InitGame"); }
  void SetOff() { heard.push_back("SetOff"); }
};

// GoogleTest makes a new fixture for each test, so every test starts with its own engine, an empty
// canvas and a journal that has heard nothing. The raw pointers do not own their objects; the
// engine does.
class Widgets : public ::testing::Test {
 protected:
  platform::headless::HeadlessApp app;
  host::GameObject* canvas = nullptr;
  Journal* journal = nullptr;

  Widgets() {
    // Objects are created inside Build, and their components are awake when it returns. Several
    // tests therefore read results straight after Build, without running a frame.
    app.engine.Build([&] {
      canvas = &host::CreateCanvas(app.engine);
      journal = &app.engine.CreateObject("Journal").AddComponent<Journal>();
    });
    for (Evento e : {Evento::EXIT, Evento::INITGAME, Evento::SET_OFF, Evento::SHOW_BANNER}) {
      mochi::EventManager::Manager().Listen(*journal, e);
    }
  }
  // Centred on the canvas and 200 units square, so at the default offset it lies under the taps at
  // (540, 960). It creates an object, so call it inside a Build block.
  host::GameObject& Element(const std::string& name, glm::vec2 at = {}) {
    host::GameObject& o = host::CreateUiElement(app.engine, name, *canvas);
    o.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, at, {200.0f, 200.0f});
    return o;
  }
  /// A sliding element at `from` to `to`, made and awake.
  mochi::MoveUIelement& Slider(glm::vec2 from, glm::vec2 to, Evento initEvent = Evento::NULL_EVENT,
                               Evento finalEvent = Evento::NULL_EVENT) {
    mochi::MoveUIelement* move = nullptr;
    app.engine.Build([&] {
      // The far point and the events are set in the same Build block as the component, so they are
      // in place before it wakes.
      move = &Element("Slider", from).AddComponent<mochi::MoveUIelement>();
      move->puntoFinal = to;
      move->initEvent = initEvent;
      move->finalEvent = finalEvent;
    });
    return *move;
  }
  // Measured from the element's anchor, the middle of the canvas, and not from the corner of the
  // screen.
  glm::vec2 At(const host::GameObject& o) {
    return o.GetComponent<host::RectTransform>()->anchoredPosition;
  }
  /// Frames of 1/8 s: exact in binary, so times land on the quarter seconds.
  void Eighths(int n) { app.RunFrames(n, 8.0); }
};

// The default move lasts half a second, four frames of 1/8 s. After one frame the fraction is (1 -
// cos(45°)) / 2 = 0.1464, which puts the element at about (14.6, 5.9).
TEST_F(Widgets, SlidingElementFollowsAHalfCosineAndArrivesExactly) {
  mochi::MoveUIelement& move = Slider({0.0f, 0.0f}, {100.0f, 40.0f});
  // A frame passes before the move so that its clock must count from Move and not from the start
  // of the engine.
  Eighths(1);
  move.Move();
  struct Sample {
    int eighths;  // since the move started
    float fraction;
  };
  // (1 - cos(pi t / 0.5)) / 2: slow start, fast middle, slow end.
  const Sample samples[] = {{1, 0.14644661f}, {2, 0.5f}, {3, 0.85355339f}};
  int done = 0;
  for (const Sample& s : samples) {
    // The samples hold times since the start of the move, so just the difference is run: 1 - 0, 2
    // - 1 and 3 - 2, one frame each time.
    Eighths(s.eighths - done);
    done = s.eighths;
    SCOPED_TRACE(s.eighths);
    EXPECT_NEAR(At(move.Object()).x, 100.0f * s.fraction, 1e-3f);
    EXPECT_NEAR(At(move.Object()).y, 40.0f * s.fraction, 1e-3f);
    EXPECT_TRUE(move.isMoving);
  }
  Eighths(1);
  // Compared exactly, unlike the samples on the way: on arrival the element must stand on the end
  // point itself, with no rounding left over from the cosine.
  EXPECT_EQ(At(move.Object()), glm::vec2(100.0f, 40.0f));
  EXPECT_FALSE(move.isMoving);
  EXPECT_FALSE(move.IsStartPosition());
  // The next move goes home.
  move.Move();
  // Two of the four frames are half the time, where the curve is at 0.5, so x is 100 - 50 = 50 on
  // the way back.
  Eighths(2);
  EXPECT_NEAR(At(move.Object()).x, 50.0f, 1e-3f);
  Eighths(2);
  EXPECT_EQ(At(move.Object()), glm::vec2(0.0f));
  EXPECT_TRUE(move.IsStartPosition());
}

TEST_F(Widgets, ASecondMoveDuringAMoveIsIgnored) {
  mochi::MoveUIelement& move = Slider({0.0f, 0.0f}, {100.0f, 0.0f});
  move.Move();
  Eighths(2);
  // An accepted second call would stamp a new start time here, a quarter of a second later, and
  // the element would not be at 100 after the two frames that follow.
  const float started = move.tiempoInicial;
  move.Move();
  EXPECT_EQ(move.tiempoInicial, started);
  Eighths(2);
  EXPECT_EQ(At(move.Object()).x, 100.0f);  // still the first move, ended at the far point
}

TEST_F(Widgets, ArrivingFarSendsInitEventAndArrivingHomeSendsFinalEvent) {
  mochi::MoveUIelement& move = Slider({0.0f, 0.0f}, {300.0f, 0.0f}, Evento::INITGAME, Evento::EXIT);
  // The names cross over. initEvent is sent at the far point and finalEvent at home, while
  // disappearOnInit acts at home and disappearOnFinal at the far point.
  move.disappearOnInit = true;
  move.Move();
  Eighths(3);
  // Three frames are 0.375 s of the 0.5 s move. The event belongs to the arrival, so nothing may
  // be heard yet.
  EXPECT_TRUE(journal->heard.empty());
  Eighths(1);
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"InitGame"}));
  EXPECT_TRUE(move.Object().ActiveSelf());
  move.Move();
  Eighths(4);
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"InitGame", "Exit"}));
  EXPECT_FALSE(move.Object().ActiveSelf());  // disappears on arriving home

  // NULL_EVENT sends nothing; disappearOnFinal switches it off at the far end.
  mochi::MoveUIelement& quiet = Slider({0.0f, 0.0f}, {10.0f, 0.0f});
  quiet.disappearOnFinal = true;
  quiet.Move();
  Eighths(4);
  EXPECT_EQ(journal->heard.size(), 2u);
  EXPECT_FALSE(quiet.Object().ActiveSelf());
}

// With both ends at (5, 5) a single arrival counts as far and as home. The far event goes first,
// and the element ends in the home state, so its next move goes out again.
TEST_F(Widgets, AnElementWhoseEndsCoincideSendsBothEventsAndEndsAtHome) {
  mochi::MoveUIelement& move = Slider({5.0f, 5.0f}, {5.0f, 5.0f}, Evento::SET_OFF, Evento::EXIT);
  move.Move();
  Eighths(4);
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"SetOff", "Exit"}));
  EXPECT_TRUE(move.IsStartPosition());
}

TEST_F(Widgets, InstantPlacementsSendNothing) {
  mochi::MoveUIelement& move = Slider({0.0f, 0.0f}, {100.0f, 0.0f}, Evento::SET_OFF, Evento::EXIT);
  move.SetOnFinalPoint();
  EXPECT_EQ(At(move.Object()).x, 100.0f);
  EXPECT_FALSE(move.IsStartPosition());
  move.SetOnInitialPoint();
  EXPECT_EQ(At(move.Object()).x, 0.0f);
  EXPECT_TRUE(move.IsStartPosition());
  // A new initial point: the element comes back there.
  move.GetComponent<host::RectTransform>()->anchoredPosition = {-50.0f, 0.0f};
  // Takes the element's present position, -50, as home. The move below then runs from 100 to -50
  // and not to the old 0.
  move.ChangeInitialPoint();
  move.SetOnFinalPoint();
  move.Move();
  Eighths(4);
  EXPECT_EQ(At(move.Object()).x, -50.0f);
  // The one Exit comes from the real move home. Any event sent by the four instant calls before it
  // would show up in this list too.
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"Exit"}));
}

/// The banner as the advertising SDK would keep it: what the curtain asked.
class RecordingBanner : public mochi::AdsBanner {
 public:
  // One entry per call, in order, so a repeated request is seen as well as a wrong one. The other
  // overrides give fixed answers or do nothing.
  std::vector<bool> toggles;
  bool IsBannerTop() override { return false; }
  void SetBannerTop(bool) override {}
  int GetBannerHeightInPixels() override { return 0; }
  void ToggleBanner(bool show) override { toggles.push_back(show); }
  void LoadBanner() override {}
};

TEST_F(Widgets, TheCurtainOpensToTheRightAndClosingItHidesTheBannerAndSendsExit) {
  RecordingBanner banner;
  mochi::AdsBanner::Use(app.engine, [&]() -> mochi::AdsBanner& { return banner; });
  // Set before the curtain is built, because the curtain takes its size from the canvas as it
  // wakes. The scale is 960 / 540 = 1.778, and 1200 × 1.778 gives the 2133.
  app.platform.os.screen = {540, 1200, 320.0f, 1200};  // a canvas of 960 x 2133 units
  mochi::MoveUIelement* move = nullptr;
  app.engine.Build([&] {
    host::GameObject& curtain = Element("Cortinilla");
    move = &curtain.AddComponent<mochi::MoveUIelement>();
    move->finalEvent = Evento::EXIT;
    curtain.AddComponent<mochi::Transition>().canvas =
        canvas->GetComponent<host::Canvas>()->RefAs<host::Canvas>();
  });
  // Read from the canvas and not written as 960 x 2133, since the height is a rounded figure and
  // the comparisons below are exact.
  const glm::vec2 canvasSize = canvas->GetComponent<host::Canvas>()->Size();
  EXPECT_EQ(move->GetComponent<host::RectTransform>()->Size(), canvasSize);
  // The far point is one full canvas width to the right, just enough to take a curtain of that
  // width off the screen.
  EXPECT_EQ(move->puntoFinal, glm::vec2(canvasSize.x, 0.0f));

  mochi::EventManager::Manager().Send(Evento::TRANSITION_IN);
  Eighths(4);
  EXPECT_EQ(At(move->Object()), glm::vec2(canvasSize.x, 0.0f));  // off the screen
  // Opening ends at the far point, whose initEvent was left at NULL_EVENT here, so this curtain
  // opens in silence.
  EXPECT_TRUE(journal->heard.empty());
  EXPECT_TRUE(banner.toggles.empty());

  mochi::EventManager::Manager().Send(Evento::TRANSITION_OUT);
  // The banner is hidden during Send itself, before a frame has run, while Exit waits until the
  // curtain has covered the screen four frames later.
  EXPECT_EQ(banner.toggles, (std::vector<bool>{false}));
  Eighths(3);
  EXPECT_TRUE(journal->heard.empty());
  Eighths(1);
  EXPECT_EQ(At(move->Object()), glm::vec2(0.0f));
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"Exit"}));
}

TEST_F(Widgets, EveryScenesCurtainShowsTheBannerOnceOpenAndSendsExitOnceClosed) {
  RecordingBanner banner;
  mochi::AdsBanner::Use(app.engine, [&]() -> mochi::AdsBanner& { return banner; });
  // Both passes share one engine, journal and banner, hence the clearing at the top and the
  // destroyed curtain at the bottom.
  for (const bool switchOff : {true, false}) {
    SCOPED_TRACE(switchOff ? "switched off when open" : "kept on");
    journal->heard.clear();
    banner.toggles.clear();
    host::GameObject* curtain = nullptr;
    app.engine.Build([&] {
      // Gives the canvas an earlier child, so that finding the curtain last among the children
      // proves something.
      Element("Button");
      curtain = &mochi::BuildCurtain(app.engine, *canvas,
                                     {.seconds = 0.5f, .switchOffWhenOpen = switchOff});
    });
    EXPECT_EQ(canvas->Children().back().get(), curtain);  // over everything built before it
    EXPECT_EQ(curtain->GetComponent<host::RectTransform>()->Size(),
              canvas->GetComponent<host::Canvas>()->Size());
    EXPECT_TRUE(curtain->GetComponent<host::Image>()->sprite);

    mochi::EventManager::Manager().Send(Evento::TRANSITION_IN);
    Eighths(3);
    EXPECT_TRUE(journal->heard.empty());
    Eighths(1);
    // Opening announces ShowBanner on the bus but does not toggle the banner itself: after
    // closing, the recorded toggles hold a single false.
    EXPECT_EQ(journal->heard, (std::vector<std::string>{"ShowBanner"}));
    EXPECT_EQ(curtain->ActiveSelf(), !switchOff);

    curtain->SetActive(true);  // as the scene's controller does before it leaves
    mochi::EventManager::Manager().Send(Evento::TRANSITION_OUT);
    EXPECT_EQ(banner.toggles, (std::vector<bool>{false}));
    Eighths(4);
    EXPECT_EQ(journal->heard, (std::vector<std::string>{"ShowBanner", "Exit"}));
    app.engine.Destroy(*curtain);
    // Lets the destroyed curtain go before the next pass, where it would otherwise answer the
    // transition events alongside the new one.
    app.Step();
  }
}

TEST(LeaveThroughAdsScene, RecordsTheTargetAndPassesThroughTheTransitionSceneOrGoesDirectly) {
  for (bool withAdsScene : {true, false}) {
    SCOPED_TRACE(withAdsScene ? "with AdsScene" : "without AdsScene");
    // A new app for each pass, so the scenes registered in the first do not exist in the second,
    // which must run without the ads scene.
    platform::headless::HeadlessApp app;
    std::vector<std::string> built;
    for (const char* name : {mochi::scenes::kDance, mochi::scenes::kHome, mochi::scenes::kAds}) {
      if (!withAdsScene && std::string(name) == mochi::scenes::kAds) continue;
      // `name` is captured by value because the builder runs after the loop has moved on; `built`
      // is captured by reference so that the loads are collected in one list.
      app.engine.Scenes().Register(name, [&built, name](host::Engine&) { built.push_back(name); });
    }
    app.engine.Scenes().LoadScene(mochi::scenes::kDance);
    app.Step();
    // Emptied so that the check after leaving cannot pass on a target left from before.
    mochi::DataManager::Manager().nextScene.clear();

    EXPECT_TRUE(mochi::LeaveThroughAdsScene(app.engine, mochi::scenes::kHome));
    EXPECT_EQ(mochi::DataManager::Manager().nextScene, mochi::scenes::kHome);
    for (int i = 0; i < 3; ++i) app.Step();
    EXPECT_EQ(built, (std::vector<std::string>{mochi::scenes::kDance, withAdsScene
                                                                          ? mochi::scenes::kAds
                                                                          : mochi::scenes::kHome}));
    if (!withAdsScene) {
      // A target that is not registered is refused with false when there is no ads scene to pass
      // through.
      EXPECT_FALSE(mochi::LeaveThroughAdsScene(app.engine, "NoSuchRoom"));
    }
  }
}

TEST_F(Widgets, AFadedInImageCatchesTouchesAndAFadedOutOneLetsThemThrough) {
  host::Button* behind = nullptr;
  mochi::ProgressiveVisibility* fade = nullptr;
  int clicks = 0;
  app.engine.Build([&] {
    host::GameObject& b = Element("Behind");
    b.AddComponent<host::Image>();
    behind = &b.AddComponent<host::Button>();
    // Created after the button and in the same place, so it lies on top and is the first to meet a
    // touch.
    host::GameObject& dim = Element("Dim");
    dim.AddComponent<host::Image>();
    fade = &dim.AddComponent<mochi::ProgressiveVisibility>();
  });
  behind->onClick.Add([&] { ++clicks; });
  host::Image& image = *fade->image.Get();
  EXPECT_EQ(image.color.a, 0.0f);
  // Press and release need a frame each, because a click is made of both and they must be seen one
  // after the other.
  auto tap = [&] {
    const glm::vec2 centre{540.0f, 960.0f};
    app.platform.touches.Down(0, centre);
    app.Step();
    app.platform.touches.Up(0, centre);
    app.Step();
  };
  fade->Show();
  // The default speed is 1 per second: four frames of 1/8 s give 0.5, and eight give 1.
  Eighths(4);
  EXPECT_NEAR(fade->alpha, 0.5f, 1e-6f);
  EXPECT_TRUE(fade->animating);
  Eighths(4);
  EXPECT_EQ(fade->alpha, 1.0f);
  EXPECT_EQ(image.color.a, 1.0f);
  EXPECT_FALSE(fade->animating);
  tap();
  EXPECT_EQ(clicks, 0);  // the shown picture shields the button

  fade->maxAlpha = 0.6f;
  fade->Show();  // already past the maximum: held there
  app.Step();
  EXPECT_EQ(fade->alpha, 0.6f);
  fade->Hide();
  // From 0.6 at 0.125 a frame, four frames leave 0.1 and the fifth would give -0.025, so this also
  // checks that alpha is held at 0.
  Eighths(5);
  EXPECT_EQ(fade->alpha, 0.0f);
  EXPECT_EQ(image.color.a, 0.0f);
  tap();
  EXPECT_EQ(clicks, 1);
  // One that only dims lets touches through even when fully shown.
  fade->shields = false;
  fade->Show();
  // Eight frames would be enough for 1.0; the fifth already passes 0.6, and alpha stays at that
  // maximum.
  Eighths(8);
  EXPECT_EQ(fade->alpha, 0.6f);
  tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AWorldPictureFadesShowsAtOnceAndSwitchesOffAtZero) {
  mochi::ProgressiveVisibility3D* fade = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = app.engine.CreateObject("Sparkle");
    o.AddComponent<host::SpriteRenderer>();
    fade = &o.AddComponent<mochi::ProgressiveVisibility3D>();
  });
  EXPECT_EQ(fade->meshRenderer->color.a, 0.0f);
  fade->velocity = 2.0f;
  fade->Show();
  // At velocity 2 a frame of 1/8 s changes alpha by 0.25, so two frames give 0.5.
  Eighths(2);
  EXPECT_NEAR(fade->alpha, 0.5f, 1e-6f);
  fade->showInstant = true;
  fade->Hide();
  Eighths(1);
  fade->Show();
  Eighths(1);
  // Alpha was no higher than 0.5 before this Show, and one frame of fading could add just 0.25, so
  // reaching 1 proves the jump.
  EXPECT_EQ(fade->alpha, 1.0f);
  EXPECT_EQ(fade->meshRenderer->color.a, 1.0f);
  fade->setActiveFalseOn0 = true;
  fade->Hide();
  Eighths(4);
  EXPECT_EQ(fade->alpha, 0.0f);
  EXPECT_FALSE(fade->Object().ActiveSelf());
}

TEST_F(Widgets, AMessageAppearsStaysAndGoesKeepingUprightForTheTilt) {
  mochi::MessageWindow* message = nullptr;
  host::Text* label = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = Element("Message");
    o.AddComponent<host::Image>();
    message = &o.AddComponent<mochi::MessageWindow>();
    label = &host::CreateUiElement(app.engine, "Label", o).AddComponent<host::Text>();
    // Built switched off, as it waits in a scene; Play has to switch it on before it can fade in.
    o.SetActive(false);
  });
  app.platform.os.acceleration = {0.9f, -0.2f, 0.0f};  // landscape, turned to the right
  message->Play();
  EXPECT_TRUE(message->Object().ActiveSelf());
  EXPECT_EQ(label->color.a, 0.0f);
  // The message fades at 2 per second, 0.25 a frame, and its child label fades with it.
  Eighths(2);
  EXPECT_NEAR(label->color.a, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(message->GetTransform().LocalAngleZ(), 90.0f);
  Eighths(3);  // past full opacity: held for a second
  EXPECT_TRUE(message->waiting);
  EXPECT_EQ(label->color.a, 1.0f);

  struct Tilt {
    host::Acceleration a;
    float degrees;
  };
  // The stronger of the two axes decides and its sign picks the side: x gives 90 or -90 degrees, y
  // gives 180 or 0. The small values on the other axis must not matter.
  for (const Tilt& t : {Tilt{{-0.9f, 0.1f, 0.0f}, -90.0f}, Tilt{{0.1f, 0.95f, 0.0f}, 180.0f},
                        Tilt{{0.0f, -1.0f, 0.0f}, 0.0f}}) {
    app.platform.os.acceleration = t.a;
    // Short steps, 0.03 s for the three tilts together, so that they all fall within the
    // one-second hold.
    app.Step(0.01);
    // Compared modulo a full turn, because an angle may be read back as 270 for -90 or as -180 for
    // 180.
    EXPECT_FLOAT_EQ(std::remainder(message->GetTransform().LocalAngleZ() - t.degrees, 360.0f), 0.0f)
        << t.degrees;
  }
  // The tilts used 0.03 s of the hold. Seven frames make 0.905 s, still inside it, and the eighth
  // makes 1.03 s and ends it.
  Eighths(8);  // the hold ends: no change of alpha in that frame
  EXPECT_FALSE(message->waiting);
  EXPECT_EQ(label->color.a, 1.0f);
  Eighths(1);
  EXPECT_FLOAT_EQ(label->color.a, 0.75f);
  // Going from 0.75 to 0 takes three frames at 0.25; the fourth is one to spare, after which the
  // window must have switched itself off.
  Eighths(4);
  EXPECT_FALSE(message->isOn);
  EXPECT_EQ(label->color.a, 0.0f);
  EXPECT_FALSE(message->Object().ActiveSelf());
}

TEST_F(Widgets, TheSpinnerFillsInItsWaitTimeAndStartsAgain) {
  mochi::Loading* spinner = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = Element("Spinner");
    auto& image = o.AddComponent<host::Image>();
    image.type = host::Image::Type::Filled;
    image.SetFillAmount(0.0f);
    spinner = &o.AddComponent<mochi::Loading>();
  });
  spinner->waitTime = 1.0f;
  spinner->Play();
  Eighths(4);
  EXPECT_FLOAT_EQ(spinner->image->FillAmount(), 0.5f);
  Eighths(4);
  // A full circle is shown for one frame. The restart comes with the next frame, which begins at 0
  // and adds its own 0.125 s.
  EXPECT_FLOAT_EQ(spinner->image->FillAmount(), 1.0f);
  Eighths(1);
  EXPECT_FLOAT_EQ(spinner->image->FillAmount(), 0.125f);  // restarted at 0
  spinner->Stop();
  Eighths(3);
  EXPECT_FLOAT_EQ(spinner->image->FillAmount(), 0.125f);
}

TEST_F(Widgets, TheMarqueeScrollsOneTextWidthAndJumpsBack) {
  mochi::ScrollingTextManager* marquee = nullptr;
  host::Text* first = nullptr;
  host::Text* second = nullptr;
  app.engine.Build([&] {
    // The offset is uneven on purpose of the checks: scrolling must keep the y of 30 and replace
    // the x of 120.
    host::GameObject& o = Element("Marquee", {120.0f, 30.0f});
    first = &host::CreateUiElement(app.engine, "Start", o).AddComponent<host::Text>();
    second = &host::CreateUiElement(app.engine, "End", o).AddComponent<host::Text>();
    marquee = &o.AddComponent<mochi::ScrollingTextManager>();
    marquee->textStart = first->RefAs<host::Text>();
    marquee->textEnd = second->RefAs<host::Text>();
    marquee->scrollSpeed = 10.0f;  // 200 units a second
  });
  marquee->UpdateText("Mochi sings");
  // The words get two spaces on both sides, and both texts get the same string. The second stands
  // one width to the right, so the jump back by a width cannot be seen.
  EXPECT_EQ(first->text, "  Mochi sings  ");
  EXPECT_EQ(second->text, first->text);
  EXPECT_GT(marquee->width, 0.0f);
  EXPECT_FLOAT_EQ(second->Rect()->anchoredPosition.x, marquee->width);

  // The measured width depends on the font, so a round one replaces it. Then 250 wraps to 250 -
  // 200 = 50, shown as x = -50.
  marquee->width = 200.0f;
  marquee->scrollPosition = 250.0f;
  app.Step(0.125);
  EXPECT_FLOAT_EQ(marquee->rect->anchoredPosition.x, -50.0f);
  EXPECT_FLOAT_EQ(marquee->rect->anchoredPosition.y, 30.0f);
  // The position is used first and advanced afterwards: 250 was drawn, then 200 × 0.125 = 25 was
  // added for the next frame.
  EXPECT_FLOAT_EQ(marquee->scrollPosition, 275.0f);
  marquee->scrollPosition = 0.0f;
  app.Step(0.125);
  EXPECT_FLOAT_EQ(marquee->rect->anchoredPosition.x, 0.0f);  // starts at 0, not at 120
}

TEST_F(Widgets, TheTwoPictureButtonSwitchesOnClicksAndASongPutsItBack) {
  // Two empty sprites are enough, since the checks compare which object is shown and not what is
  // in it.
  auto one = std::make_shared<host::Sprite>();
  auto two = std::make_shared<host::Sprite>();
  mochi::SwitchSpriteButton* toggle = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = Element("Play");
    o.AddComponent<host::Image>();
    o.AddComponent<host::Button>();
    toggle = &o.AddComponent<mochi::SwitchSpriteButton>();
    toggle->sprite1 = one;
    toggle->sprite2 = two;
  });
  auto tap = [&] {
    app.platform.touches.Down(0, {540.0f, 960.0f});
    app.Step();
    app.platform.touches.Up(0, {540.0f, 960.0f});
    app.Step();
  };
  tap();
  EXPECT_EQ(toggle->imageComponent->sprite, two);
  EXPECT_FALSE(toggle->isSprite1);
  tap();
  EXPECT_EQ(toggle->imageComponent->sprite, one);
  // A third tap leaves the second picture showing, so the song event has something to put back. It
  // takes effect within Send, without a frame.
  tap();
  mochi::EventManager::Manager().Send(Evento::PLAY_JUKEBOX_SONG);
  EXPECT_EQ(toggle->imageComponent->sprite, one);
  EXPECT_TRUE(toggle->isSprite1);
}

TEST_F(Widgets, TheButtonSkinTakesItsTwoPicturesFromTheSheet) {
  host::Image* background = nullptr;
  host::Button* button = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = Element("Skinned");
    background = &o.AddComponent<host::Image>();
    button = &o.AddComponent<host::Button>();
    // No sheet is named here, so the two pictures come from the default sheet of the skin. They
    // are taken as it wakes, before any frame.
    o.AddComponent<mochi::Buttons>().background = background->RefAs<host::Image>();
  });
  ASSERT_TRUE(background->sprite && button->pressedSprite);
  EXPECT_EQ(background->sprite->name, "normal_off");
  EXPECT_EQ(button->pressedSprite->name, "normal_on");

  // A sheet without the pictures stops at the first missing one.
  host::Image* bare = nullptr;
  app.engine.Build([&] {
    host::GameObject& o = Element("Bare");
    bare = &o.AddComponent<host::Image>();
    auto& skin = o.AddComponent<mochi::Buttons>();
    // Set inside the Build block because the skin reads its sheet on waking; a path given later
    // would come after the lookup.
    skin.spriteSheetPath = "Sprite/particles";
    skin.background = bare->RefAs<host::Image>();
  });
  EXPECT_FALSE(bare->sprite);
  // A missing picture is not fatal: the image stays without a sprite, and the console names the
  // sheet, the sprite and the number found.
  EXPECT_TRUE(app.engine.Console().ContainsError(
      "sheet Sprite/particles has 0 sprites named normal_off (one wanted)"));
}

}  // namespace
