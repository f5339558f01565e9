// The drop game's flow as a child meets it: the menu with the stored best score, the count-down,
// steering, scoring and lives, the final panel's praise and the store, try again, and the ways
// back and out in every phase.
#include "games/drop/DropFixture.h"

namespace mochi::test {
namespace {

using DropFlow = DropFixture;

// The score is stored before Open(), so the menu text checked straight afterwards can only come
// from what was already saved.
TEST_F(DropFlow, TheCurtainOpensOnTheMenuWithTheStoredBestScore) {
  DataManager::Manager().SetInt(DataField::BEST_SCORE, 120);
  Open();
  EXPECT_EQ(Menu().bestScore->text, "120");
  EXPECT_FALSE(game->cortinilla->ActiveSelf());
  EXPECT_FALSE(player->Object().ActiveSelf());
  EXPECT_FALSE(game->isPlaying);
  EXPECT_TRUE(Has("EnterScene:GameDrop"));
}

}  // namespace
}  // namespace mochi::test

namespace mochi::test {
namespace {

using DropGame = DropFixture;

TEST_F(DropGame, TheCountDownStartsThePlayAfterThreePointSixSecondsAndTouchesSteerOnlyFromIt) {
  Open();
  // In the menu a finger moves nothing (the backdrop is up; the player is hidden).
  app.platform.touches.Down(1, At(-2.0f));
  // Held for half a second, about 30 frames, so steering that began late would show up too. The
  // check below is for exactly 0: the target must not have been touched at all.
  app.RunSeconds(0.5);
  app.platform.touches.Up(1, At(-2.0f));
  app.Step();
  EXPECT_EQ(player->toThisPoint, 0.0f);

  Press(*Menu().startButton.Get());
  // Read before any further frame is run by the test, so the span measured below counts from the
  // press.
  const float pressed = app.engine.Clock().Time();
  EXPECT_TRUE(game->isPlaying);
  EXPECT_TRUE(player->Object().ActiveSelf());
  EXPECT_TRUE(Has("Interaction:GameDrop:ButtonPressed:Start"));
  // During the count-down the finger already steers.
  app.RunSeconds(0.5);
  app.platform.touches.Down(1, At(1.5f));
  app.RunSeconds(0.5);
  EXPECT_NEAR(player->toThisPoint, 1.5f, 0.01f);
  EXPECT_FALSE(treats->isOn);
  ASSERT_TRUE(RunUntil([&] { return treats->isOn; }, 4.0));
  // The window is two frames wide: play must begin after 3.6 s and before 3.6 + 2/60 = 3.633 s.
  const float played = app.engine.Clock().Time() - pressed;
  EXPECT_GT(played, 3.6f);
  EXPECT_LT(played, 3.6f + 2.0f / 60.0f);
  EXPECT_TRUE(Drop_AudioManager::Manager()->musicAudioSource->IsPlaying());
  app.platform.touches.Up(1, At(1.5f));
}

// Each row of the table goes on from the fingers the rows before it left down, so their order
// matters. After the fourth row fingers 0 and 2 are down; lifting 2 hands the steering back to 0,
// hence its expected 1.0.
TEST_F(DropGame, TheFingerPutDownLastSteersAndTheTargetStaysOnScreen) {
  Open();
  StartGame();
  struct Step {
    int finger;
    bool down;
    float x;
    float expected;  // the target afterwards
  };
  // The target stops 0.6 short of the screen limit. The edge rows touch 0.55 beyond that, which is
  // 0.05 inside the screen limit, so the clamp is tested with a touch that still lies on the
  // screen.
  const float limit = game->screenLimit - 0.6f;
  const Step steps[] = {
      {1, true, -1.0f, -1.0f},            // one finger
      {0, true, 1.0f, 1.0f},              // a second one, with a lower number: it went down last
      {1, false, -1.0f, 1.0f},            // the first lifts: the second still steers
      {2, true, limit + 0.55f, limit},    // at the screen's edge: clamped
      {2, false, limit + 0.55f, 1.0f},    // lifted: the finger still down steers again
      {3, true, -limit - 0.55f, -limit},  // and the other edge
  };
  for (const Step& s : steps) {
    if (s.down) {
      app.platform.touches.Down(s.finger, At(s.x));
    } else {
      app.platform.touches.Up(s.finger, At(s.x));
    }
    // The target is read two frames after the touch changes, so the check does not demand a
    // reaction within the first one.
    app.Step();
    app.Step();
    EXPECT_NEAR(player->toThisPoint, s.expected, 0.01f) << s.finger;
  }
  // Mochi runs there and stops exactly on the target, facing the way it ran.
  ASSERT_TRUE(RunUntil([&] { return player->GetTransform().localPosition.x == -limit; }, 2.0));
  EXPECT_TRUE(player->isFlipped);
  // Finger 3 is still down, so the target stays at -limit. Ten frames of exact equality rule out a
  // runner that overshoots and trembles around its target.
  for (int i = 0; i < 10; ++i) {
    app.Step();
    EXPECT_EQ(player->GetTransform().localPosition.x, -limit);
  }
}

TEST_F(DropGame, AnEqualScoreIsAGreatJobAndOneMoreIsAmazingAndStored) {
  // A marker value: the 121-point row sets a new best, and would turn this 4 into 5 if the drop
  // game counted its records here.
  DataManager::Manager().SetInt(DataField::NEW_BEST_SCORE_COUNT, 4);
  struct Case {
    int stored;
    int scored;
    const char* headline;
    const char* caption;
    int storedAfter;
  };
  const Case cases[] = {
      {0, 0, "Great job!", "Points", 0},  // a fresh install's 0: 0 ≥ 0
      {120, 120, "Great job!", "Points", 120},
      {120, 121, "Amazing!", "You beat your best score!", 121},
      {120, 30, "Great job!", "Points", 120},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scored);
    // Stored anew for each round while the scene stays open, so the game has to compare with the
    // current value: a best score held from the first row's 0 would make the second row's 120
    // "Amazing!".
    DataManager::Manager().SetInt(DataField::BEST_SCORE, c.stored);
    StartGame();
    Bar().AddPoints(c.scored);
    // The lives go straight after the points with no frame run in between, so no treat caught
    // meanwhile can change the expected score.
    for (int i = 0; i < 3; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
    EXPECT_EQ(Bar().lives, 0);
    ASSERT_TRUE(RunUntil([&] { return OnScreen(Final()); }, 2.0));
    EXPECT_EQ(Final().puntos->text, std::to_string(c.scored));
    EXPECT_EQ(Final().greatJobText->text, c.headline);
    EXPECT_EQ(Final().greatJobTextShadow->text, c.headline);
    EXPECT_EQ(Final().finalScoreText->text, c.caption);
    EXPECT_EQ(Best(), c.storedAfter);
    EXPECT_TRUE(player->isDead);
    EXPECT_FALSE(treats->isOn);
    Press(*Final().tryAgain.Get());
    // The panel must have finished sliding out before the next row starts its game in the same
    // scene.
    ASSERT_TRUE(RunUntil([&] { return !Final().GetComponent<MoveUIelement>()->isMoving; }, 2.0));
  }
  EXPECT_EQ(DataManager::Manager().GetInt(DataField::NEW_BEST_SCORE_COUNT),
            4);  // the hearts game's
  EXPECT_TRUE(Has("GameCompleted:GameDrop"));
}

TEST_F(DropGame, ALifeTakenAfterTheLastOneChangesNothing) {
  Open();
  StartGame();
  int deaths = 0;
  // Counts DEAD messages as a listener on the bus; count points at the test's own counter and has
  // to be set before the first message arrives.
  struct Probe : host::Component {
    MOCHI_HANDLERS(host::On("Dead", &Probe::Dead))
    int* count = nullptr;
    void Dead() { ++*count; }
  };
  app.engine.Build([&] {
    auto& probe = app.engine.CreateObject("Probe").AddComponent<Probe>();
    probe.count = &deaths;
    EventManager::Manager().Listen(probe, Evento::DEAD);
  });
  // The first three take the lives from 3 to 0 and the third brings DEAD. The fourth and fifth
  // must neither send it again nor push the lives below 0.
  for (int i = 0; i < 5; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Bar().lives, 0);
  EXPECT_EQ(Bar().life1->sprite, Bar().vidaOff);
}

TEST_F(DropGame, TheBackButtonInAGameClearsTheFieldAndBringsTheMenuBack) {
  DataManager::Manager().SetInt(DataField::BEST_SCORE, 55);
  Open();
  StartGame();
  // Something has to be falling first, or the empty field checked after the press would prove
  // nothing.
  ASSERT_TRUE(RunUntil([&] { return Falling().size() >= 3; }, 6.0));
  // Well above the stored 55: the menu must still show 55 at the end, as a game left by the back
  // button does not count as a record.
  Bar().AddPoints(300);
  Press(*Bar().back.Get());
  EXPECT_TRUE(Has("Interaction:GameDrop:ButtonPressed:BackIngame"));
  app.Step();
  EXPECT_TRUE(Falling().empty());
  EXPECT_FALSE(treats->isOn);
  EXPECT_FALSE(Drop_AudioManager::Manager()->musicAudioSource->IsPlaying());
  EXPECT_FALSE(Drop_AudioManager::Manager()->soundsAudioSource->IsPlaying());
  EXPECT_FALSE(player->Object().ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return MenuShown(); }, 2.0));
  EXPECT_TRUE(Slide(Bar()).IsStartPosition());  // slid away
  EXPECT_EQ(Menu().bestScore->text, "55");
  // A field empty just after the press could be a pause between two treats; two more seconds show
  // that none follow.
  app.RunSeconds(2.0);
  EXPECT_TRUE(Falling().empty());  // nothing falls in the menu
}

TEST_F(DropGame, TryAgainSlidesTheFinalPanelOutRestartsTheCountAndOnlyThenClearsTheField) {
  Open();
  StartGame();
  ASSERT_TRUE(RunUntil([&] { return Falling().size() >= 2; }, 6.0));
  for (int i = 0; i < 3; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
  ASSERT_TRUE(RunUntil([&] { return OnScreen(Final()); }, 2.0));
  const std::size_t frozen = Falling().size();
  // With nothing left on the field, the comparison and the loop below would pass without checking
  // anything.
  ASSERT_GE(frozen, 1u);
  app.RunSeconds(0.5);
  EXPECT_EQ(Falling().size(), frozen);  // the field stays frozen behind the panel
  for (Spawneable* s : Falling()) EXPECT_FALSE(s->isMoving);

  Press(*Final().tryAgain.Get());
  EXPECT_TRUE(Has("Interaction:GameDrop:ButtonPressed:TryAgain"));
  // Checked before another frame is stepped: the press itself starts the slide and the count-down
  // and revives the player. The cleared field, the lives and the points are looked at one frame
  // later.
  EXPECT_TRUE(Slide(Final()).isMoving);
  EXPECT_FALSE(Slide(Menu()).isMoving);
  EXPECT_TRUE(Slide(Menu()).IsStartPosition());  // the menu stays away
  EXPECT_TRUE(Count().isActive);
  EXPECT_FALSE(player->isDead);
  app.Step();
  EXPECT_TRUE(Falling().empty());
  EXPECT_EQ(Bar().lives, 3);
  EXPECT_EQ(Bar().puntuacionString->text, "0");
}

// Each phase builds on the one before: the menu alone, then Start pressed, then treats switched
// on, then three lives taken. Every round opens the scene afresh.
TEST_F(DropGame, TheBackKeyLeavesFromEveryPhaseThroughAdsScene) {
  enum class Phase { Menu, CountDown, Playing, Final };
  for (Phase phase : {Phase::Menu, Phase::CountDown, Phase::Playing, Phase::Final}) {
    SCOPED_TRACE(static_cast<int>(phase));
    Open();
    if (phase != Phase::Menu) Press(*Menu().startButton.Get());
    if (phase == Phase::Playing || phase == Phase::Final) {
      ASSERT_TRUE(RunUntil([&] { return treats->isOn; }, 5.0));
    }
    if (phase == Phase::Final) {
      for (int i = 0; i < 3; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
      app.RunSeconds(0.6);
    }
    app.platform.PressBack();
    app.Step();
    EXPECT_TRUE(game->cortinilla->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
    EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
    // The scene's audio manager and its bus entry must be gone, so that the next round's Open()
    // does not meet leftovers of this one.
    EXPECT_EQ(Drop_AudioManager::Manager(), nullptr);
    EXPECT_FALSE(EventManager::Manager().HasEntry(Evento::TAKE_LIFE));
    // The data manager outlives the scene; without this, the next round's check for TalkingScene
    // could pass on the value left by this one.
    DataManager::Manager().nextScene.clear();
  }
}

TEST_F(DropGame, TheExitButtonsCloseTheCurtain) {
  Open();
  Press(*Menu().exitButton.Get());
  EXPECT_TRUE(Has("Interaction:GameDrop:ButtonPressed:Exit"));
  ASSERT_TRUE(RunUntil([&] { return app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
  // The first exit has already left the game, so the scene is opened again to reach the final
  // panel's own exit button, which reports a different id.
  Open();
  StartGame();
  for (int i = 0; i < 3; ++i) EventManager::Manager().Send(Evento::TAKE_LIFE);
  ASSERT_TRUE(RunUntil([&] { return OnScreen(Final()); }, 2.0));
  Press(*Final().exit.Get());
  EXPECT_TRUE(Has("Interaction:GameDrop:ButtonPressed:ExitFromReplay"));
  ASSERT_TRUE(RunUntil([&] { return app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
}

}  // namespace
}  // namespace mochi::test
