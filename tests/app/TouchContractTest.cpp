// The one touch contract across the scenes that read fingers themselves: a tap that a button
// takes never also reaches the scene behind it, and the same tap without the button does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "core/SceneNames.h"
#include "games/drop/Drop_Game.h"
#include "games/drop/Player.h"
#include "games/hearts/Hearts_Game.h"
#include "games/hearts/Hearts_IntroScreen.h"
#include "games/hearts/Hearts_UiControl.h"
#include "host/core/SceneManager.h"
#include "host/physics/Physics.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Pick.h"
#include "host/ui/RectTransform.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "talking/AnimationConfig.h"
#include "talking/Talking.h"

namespace {

struct Room : mochi::test::SceneFixture {
  Room() : SceneFixture(540, 960) {}
  std::vector<std::string> analytics;
};

/// One scene's reader of unclaimed touches: how to bring it to where it reads fingers, where a
/// finger makes it react, and whether it reacted.
struct Reader {
  const char* scene;
  std::function<void(Room&)> ready;
  std::function<glm::vec2(Room&)> target;
  std::function<bool(Room&)> reacted;
};

/// The path of what a finger at `at` meets, for failure messages.
std::string Met(Room& room, glm::vec2 at) {
  const host::GameObject* o = host::Pick(room.app.engine, at).Object();
  std::string path;
  for (; o; o = o->Parent()) path = "/" + o->Name() + path;
  return path.empty() ? "nothing" : path;
}

bool Waits(Room& room, const std::function<bool()>& done) {
  return room.RunUntil(done, 8.0);
}

/// A tap at `at` (down one frame, up the next, and one frame for what it started); whether the
/// reader reacted at any moment of it.
bool TapReaches(Room& room, const Reader& reader, glm::vec2 at) {
  bool reacted = false;
  room.app.platform.touches.Down(0, at);
  room.app.Step();
  reacted = reacted || reader.reacted(room);
  room.app.platform.touches.Up(0, at);
  room.app.Step();
  reacted = reacted || reader.reacted(room);
  room.app.Step();
  return reacted || reader.reacted(room);
}

/// Until no UI picture lies over `at` (the curtain has opened, the menus have gone).
void WaitForClearView(Room& room, glm::vec2 at) {
  ASSERT_TRUE(Waits(room, [&] { return host::PickUi(room.app.engine, at) == nullptr; }))
      << "still covered: " << Met(room, at);
}

const Reader kReaders[] = {
    // Mochi's taps: a tap on his body plays one of its reactions.
    {mochi::scenes::kHome,
     [](Room& room) {
       room.app.engine.FindComponent<mochi::Talking>()->_debugMuteListening = true;
       host::GameObject* curtain = room.app.engine.FindByName("Cortinilla");
       ASSERT_TRUE(curtain);
       ASSERT_TRUE(Waits(room, [&] { return !curtain->ActiveInHierarchy(); }));
     },
     [](Room& room) {
       auto* reactions = room.app.engine.FindComponent<mochi::AnimationConfig>();
       return room.TouchPoint(reactions->colliderBody.Get()->Object().WorldPosition());
     },
     [](Room& room) {
       return std::any_of(room.analytics.begin(), room.analytics.end(), [](const std::string& e) {
         return e.find("AnimationTriggered") != std::string::npos;
       });
     }},
    // The drop game's finger: it steers Mochi toward its x.
    {mochi::scenes::kDrop,
     [](Room& room) {
       auto* game = room.app.engine.FindComponent<mochi::Drop_Game>();
       ASSERT_TRUE(game);
       game->isPlaying = true;
       game->player.Get()->MoveTo(0.0f);
     },
     [](Room& room) {
       return glm::vec2(room.app.platform.os.screen.width * 0.8f, room.ScreenHeight() * 0.3f);
     },
     [](Room& room) {
       return room.app.engine.FindComponent<mochi::Drop_Game>()->player.Get()->toThisPoint > 0.5f;
     }},
    // The hearts plates: a finger on the red plate raises the red cone.
    {mochi::scenes::kHearts,
     [](Room& room) {
       auto* control = room.app.engine.FindComponent<mochi::Hearts_UiControl>();
       auto* game = room.app.engine.FindComponent<mochi::Hearts_Game>();
       ASSERT_TRUE(control && game);
       ASSERT_TRUE(
           Waits(room, [&] { return control->introScreen.Get()->Object().ActiveInHierarchy(); }));
       room.app.RunSeconds(1.0);
       control->introScreen.Get()->ChooseLevel(1);
       ASSERT_TRUE(Waits(room, [&] { return game->isPlaying; }));
     },
     [](Room& room) {
       auto* game = room.app.engine.FindComponent<mochi::Hearts_Game>();
       return room.TouchPoint(game->colliderRojo.Get()->Object().WorldPosition());
     },
     [](Room& room) { return room.app.engine.Find("Lanes/ConoRed")->ActiveSelf(); }},
};

}  // namespace

TEST(TouchContract, ATapOnAButtonNeverReachesTheSceneBehindIt) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.scene);
    Room room;
    mochi::test::RecordAnalytics(room.analytics);
    RegisterAppScenes(room.app.engine.Scenes());
    room.Load(reader.scene);
    reader.ready(room);
    if (::testing::Test::HasFatalFailure()) return;
    const glm::vec2 at = reader.target(room);
    WaitForClearView(room, at);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(reader.reacted(room));

    // A button over the whole screen, above every canvas of the scene.
    int clicks = 0;
    host::GameObject* cover = nullptr;
    room.Build([&] {
      cover = &host::CreateCanvas(room.app.engine, "Cover");
      cover->GetComponent<host::Canvas>()->sortingOrder = 1000;
      host::GameObject& b = host::CreateUiElement(room.app.engine, "Button", *cover);
      b.GetComponent<host::RectTransform>()->Stretch();
      b.AddComponent<host::Image>();
      b.AddComponent<host::Button>().onClick.Add([&] { ++clicks; });
    });
    EXPECT_FALSE(TapReaches(room, reader, at));
    EXPECT_EQ(clicks, 1);

    // Without it, the same tap reaches the scene: the row above could fail.
    cover->SetActive(false);
    EXPECT_TRUE(TapReaches(room, reader, at)) << "the finger met " << Met(room, at);
    EXPECT_EQ(clicks, 1);
  }
}
