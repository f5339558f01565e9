/*
 * Checks the event bus through which components hear of game events. A component registers for a
 * kind of event, and Send() turns the kind into a handler name and calls that handler on the
 * objects of the listeners, in order of registration. Probe components write each call to a shared
 * journal, so the tests compare both what arrived and in which order. Much of the file is about
 * changes during or between deliveries: listeners that die, a bus cleared by a handler,
 * registrations made by a handler. The last test pins the numbers and handler names on which this
 * lookup rests.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using mochi::EventManager;
using mochi::Evento;

/// Writes "object:Handler[:argument]" to a shared journal for every call it receives.
class Probe : public host::Component {
 public:
  // The strings are the names the bus looks up, so they must equal what
  // EventManager::EventString() returns for the kind. A method missing from this list would not be
  // found by name.
  MOCHI_HANDLERS(host::On("Exit", &Probe::Exit), host::On("SetOff", &Probe::SetOff),
                 host::On("TransitionIn", &Probe::TransitionIn),
                 host::On("AddPoints", &Probe::AddPoints),
                 host::On("EndSongDownload", &Probe::EndSongDownload))

  std::vector<std::string>* journal = nullptr;
  // Lets a test change the bus in the middle of a delivery. It runs after the note is written, so
  // the journal shows the call even if the hook clears the bus.
  std::function<void()> onExit;

  void Exit() {
    Note("Exit");
    if (onExit) onExit();
  }
  void SetOff() { Note("SetOff"); }
  void TransitionIn() { Note("TransitionIn"); }
  void AddPoints(int points) { Note("AddPoints:" + std::to_string(points)); }
  void EndSongDownload(std::string id) { Note("EndSongDownload:" + id); }

 private:
  // The prefix is the object's name, so components on the same object share it. `journal` must be
  // set before the first event arrives; Make() does that.
  void Note(const std::string& what) { journal->push_back(Name() + ":" + what); }
};

/// Answers only Exit, under another class: two components on one object both receive.
class OtherProbe : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("Exit", &OtherProbe::Exit))
  std::vector<std::string>* journal = nullptr;
  // Writes "OtherExit" so that it can be told from a Probe on the same object, which has the same
  // prefix.
  void Exit() { journal->push_back(Name() + ":OtherExit"); }
};

// Has no handlers: it stands for a listener whose object cannot receive the event it registered
// for.
class Silent : public host::Component {};

class EventBus : public ::testing::Test {
 protected:
  // The probe is not registered for anything yet; each test does that itself, because the order of
  // registration is often what it checks.
  Probe& Make(const std::string& name) {
    Probe& probe = app.engine.CreateObject(name).AddComponent<Probe>();
    probe.journal = &journal;
    return probe;
  }
  // Looks the bus up on each call, since it belongs to the current engine.
  EventManager& bus() { return EventManager::Manager(); }

  platform::headless::HeadlessApp app;
  std::vector<std::string> journal;
};

TEST_F(EventBus, RegisteringTwiceLeavesOneRegistration) {
  Probe& a = Make("a");
  bus().Listen(a, Evento::EXIT);
  bus().Listen(a, Evento::EXIT);
  // The count shows that the second registration was not stored, and the single journal line that
  // it causes no second call.
  EXPECT_EQ(bus().ListenerCount(Evento::EXIT), 1u);
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit"}));
}

TEST_F(EventBus, OneComponentTwoKindsEachUnderItsOwnHandler) {
  Probe& a = Make("a");
  bus().Listen(a, Evento::EXIT);
  bus().Listen(a, Evento::SET_OFF);
  // Sent in the opposite order to the registrations, so a mix-up of the two kinds would show in
  // the journal.
  bus().Send(Evento::SET_OFF);
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:SetOff", "a:Exit"}));
}

TEST_F(EventBus, DeliveryFollowsRegistrationOrder) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  Probe& c = Make("c");
  // Registered as c, a, b, which is neither the order of creation nor that of the names, so only
  // registration order can explain the result.
  bus().Listen(c, Evento::TRANSITION_IN);
  bus().Listen(a, Evento::TRANSITION_IN);
  bus().Listen(b, Evento::TRANSITION_IN);
  bus().Send(Evento::TRANSITION_IN);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"c:TransitionIn", "a:TransitionIn", "b:TransitionIn"}));
}

TEST_F(EventBus, ArgumentsReachHandlersAsSent) {
  Probe& a = Make("a");
  bus().Listen(a, Evento::ADD_POINTS);
  bus().Listen(a, Evento::END_SONG_DOWNLOAD);
  bus().Listen(a, Evento::EXIT);
  bus().Send(Evento::ADD_POINTS, 5);
  bus().Send(Evento::ADD_POINTS);  // absent: the type's default
  bus().Send(Evento::END_SONG_DOWNLOAD, "song_3");
  bus().Send(Evento::EXIT, 7);  // a handler without parameter ignores it
  EXPECT_EQ(journal, (std::vector<std::string>{"a:AddPoints:5", "a:AddPoints:0",
                                               "a:EndSongDownload:song_3", "a:Exit"}));
  // A wrong argument type is reported and not delivered.
  bus().Send(Evento::ADD_POINTS, "five");
  // Still the four lines from above: text is not converted to a number, and no call with a default
  // of 0 takes its place.
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_TRUE(app.engine.Console().ContainsError("AddPoints"));
}

TEST_F(EventBus, EveryComponentOfTheObjectReceivesAndMissingReceiversAreReported) {
  Probe& a = Make("a");
  // This second component is never registered. It receives the event because delivery goes to the
  // whole object of a listener, not just to the component that registered.
  a.Object().AddComponent<OtherProbe>().journal = &journal;
  Silent& mute = app.engine.CreateObject("mute").AddComponent<Silent>();
  Probe& b = Make("b");
  bus().Listen(a, Evento::EXIT);
  // Placed between the two probes on purpose: b must still be reached after the object without a
  // receiver has been reported.
  bus().Listen(mute, Evento::EXIT);
  bus().Listen(b, Evento::EXIT);
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit", "a:OtherExit", "b:Exit"}));
  EXPECT_TRUE(
      app.engine.Console().ContainsError("SendMessage Exit has no receiver on object 'mute'"));
}

TEST_F(EventBus, DestroyedListenerIsSkippedThenPruned) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  bus().Listen(a, Evento::EXIT);
  bus().Listen(b, Evento::EXIT);
  app.engine.Destroy(a.Object());
  app.Step();  // destruction happens at the end of the frame
  EXPECT_EQ(bus().ListenerCount(Evento::EXIT), 2u) << "dead entries linger until a delivery";
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:Exit"}));
  // The delivery above removed the dead entry, so the count falls from 2 to 1.
  EXPECT_EQ(bus().ListenerCount(Evento::EXIT), 1u);
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:Exit", "b:Exit"}));
  // A destroyed listener is dropped silently. The "no receiver" error is kept for living objects
  // that lack the handler.
  EXPECT_FALSE(app.engine.Console().ContainsError("SendMessage"));
}

TEST_F(EventBus, ListenerDestroyedLaterInTheFrameStillReceives) {
  // Destroy is deferred to the end of the frame: until then the listener is alive.
  Probe& a = Make("a");
  bus().Listen(a, Evento::EXIT);
  app.engine.Destroy(a.Object());
  // No frame has ended since Destroy(), so the listener still counts as alive and must not be
  // skipped yet.
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit"}));
}

TEST_F(EventBus, ClearingTheBusInsideExitLetsTheDeliveryFinish) {
  // The dead listener comes first, so one delivery has both an entry to prune and a handler that
  // clears the bus.
  Probe& dead = Make("dead");
  Probe& a = Make("a");
  Probe& b = Make("b");
  bus().Listen(dead, Evento::EXIT);
  bus().Listen(a, Evento::EXIT);
  bus().Listen(b, Evento::EXIT);
  bus().Listen(b, Evento::SET_OFF);
  app.engine.Destroy(dead.Object());
  app.Step();
  a.onExit = [this] { bus().RemoveAllEvents(); };
  bus().Send(Evento::EXIT);
  // b receives the event although a's handler had already removed its registration: the delivery
  // works through the listeners it started with.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit", "b:Exit"}));
  // Tidying up after the delivery must not bring back the entry that the handler removed.
  EXPECT_FALSE(bus().HasEntry(Evento::EXIT));
  EXPECT_FALSE(bus().HasEntry(Evento::SET_OFF));
  // The bus works as new afterwards.
  bus().Listen(a, Evento::EXIT);
  // With the hook still in place the next event would clear the bus again, and the count checked
  // at the end would be 0.
  a.onExit = nullptr;
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal.back(), "a:Exit");
  EXPECT_EQ(bus().ListenerCount(Evento::EXIT), 1u);
}

TEST_F(EventBus, RegisteringInsideAHandlerTakesEffectFromTheNextDelivery) {
  Probe& a = Make("a");
  Probe& late = Make("late");
  bus().Listen(a, Evento::EXIT);
  // The hook runs on both deliveries, but the second registration of `late` changes nothing, since
  // a component is kept once per kind.
  a.onExit = [&] { bus().Listen(late, Evento::EXIT); };
  bus().Send(Evento::EXIT);
  // `late` was added while this event was being delivered and is left out of it, so a handler that
  // registers listeners cannot prolong its own delivery.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit"}));
  bus().Send(Evento::EXIT);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit", "a:Exit", "late:Exit"}));
}

TEST_F(EventBus, ValuesWithoutHandlerNameDoNothing) {
  Probe& a = Make("a");
  bus().Listen(a, Evento::EXIT);
  // These are the gaps in the numbering, among them 30 (NULL_EVENT), together with values below
  // and above the range such as -1 and 46.
  for (int number : {30, 23, 26, 27, 28, 29, 31, 33, 35, 36, 37, 38, -1, 46, 1000}) {
    SCOPED_TRACE(number);
    const auto ev = static_cast<Evento>(number);
    EXPECT_EQ(EventManager::EventString(ev), "");
    bus().Send(ev);
    bus().Send(ev, 3);
    bus().Listen(a, ev);  // refused with an error line
    // Neither sending nor the refused registration may leave an empty entry behind.
    EXPECT_FALSE(bus().HasEntry(ev));
  }
  EXPECT_TRUE(journal.empty());
  // Sending a kind without a name is silent, while listening to one is reported.
  EXPECT_FALSE(app.engine.Console().ContainsError("SendMessage"));
  EXPECT_TRUE(app.engine.Console().ContainsError("cannot listen to event 30"));
}

TEST_F(EventBus, RemoveEventDropsTheKindUntilSomeoneRegistersAgain) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  bus().Listen(a, Evento::TRANSITION_IN);
  bus().Listen(b, Evento::TRANSITION_IN);
  bus().Listen(a, Evento::EXIT);
  // Drops the registrations of both probes for this one kind. Afterwards only b registers again,
  // so the last delivery reaches b and not a.
  bus().RemoveEvent(Evento::TRANSITION_IN);
  bus().Send(Evento::TRANSITION_IN);
  EXPECT_TRUE(journal.empty());
  bus().Send(Evento::EXIT);  // other kinds untouched
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit"}));
  bus().Listen(b, Evento::TRANSITION_IN);
  bus().Send(Evento::TRANSITION_IN);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Exit", "b:TransitionIn"}));
}

TEST_F(EventBus, ListEventsWritesOneLine) {
  bus().ListEvents();
  EXPECT_EQ(app.engine.Console().Lines().back().text, "------------ : ------------");
  Probe& a = Make("a");
  // SetOff is registered first, yet Exit is listed first: the line goes by the event, here number
  // 12 before 21, and not by the time of registration.
  bus().Listen(a, Evento::SET_OFF);
  bus().Listen(a, Evento::EXIT);
  bus().ListEvents();
  EXPECT_EQ(app.engine.Console().Lines().back().text,
            "------------ : Exit : SetOff : ------------");
}

TEST_F(EventBus, SwitchedOffDropsEventsButKeepsRegistering) {
  Probe& a = Make("a");
  EXPECT_TRUE(bus().IsOn());
  bus().Listen(a, Evento::EXIT);
  bus().Off();
  EXPECT_FALSE(bus().IsOn());
  // Registration works while the bus is off, so a component that starts during that time is not
  // lost; its first event arrives once the bus is on again.
  bus().Listen(a, Evento::SET_OFF);
  bus().Send(Evento::EXIT);
  bus().Send(Evento::SET_OFF);
  bus().On();
  EXPECT_TRUE(journal.empty()) << "events sent while off are lost, not queued";
  bus().Send(Evento::SET_OFF);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:SetOff"}));
}

TEST(EventBusEngine, EachEngineHasItsOwnBus) {
  {
    platform::headless::HeadlessApp app;
    Silent& s = app.engine.CreateObject("s").AddComponent<Silent>();
    EventManager::Manager().Listen(s, Evento::EXIT);
    // Leaves this engine's bus switched off and with a listener. Neither may carry over to the
    // next engine, whose bus must start on and empty.
    EventManager::Manager().Off();
    EXPECT_EQ(&EventManager::Manager(), &EventManager::Manager());
  }
  platform::headless::HeadlessApp app;
  EXPECT_TRUE(EventManager::Manager().IsOn());
  EXPECT_FALSE(EventManager::Manager().HasEntry(Evento::EXIT));
}

TEST(Evento, NumbersAndHandlerNames) {
  // The numbers are stored in scene data; the names are what handlers are called.
  const std::vector<std::pair<int, std::string>> rows = {
      {0, "AddPoints"},
      {1, "DebugText"},
      {2, "TransitionIn"},
      {3, "TransitionOut"},
      {4, "StartMenu"},
      {5, "InitGame"},
      {6, "Level"},
      {7, "Restart"},
      {8, "StartCountDown"},
      {9, "StartPlaying"},
      {10, "Dead"},
      {11, "EndGame"},
      {12, "Exit"},
      {13, "StartSpawner"},
      {14, "StopSpawner"},
      {15, "StopSpawneable"},
      {16, "DestroySpawneable"},
      {17, "TakeLife"},
      {18, "PlayPianoKey"},
      {19, "PlayPianoSong"},
      {20, "StopPianoSong"},
      {21, "SetOff"},
      {22, "IsRecovering"},
      {24, "StartSongDownload"},
      {25, "EndSongDownload"},
      {32, "PlayJukeBoxSong"},
      {34, "ScreenCollection"},
      {39, "DanceToggle"},
      {40, "Enter"},
      {41, "HideBanner"},
      {42, "ShowBanner"},
      {43, "SelectedSong"},
      {44, "Loading"},
      {45, "PuzzleSound"},
  };
  // Changing a number would make stored scenes send another event, and changing a name would leave
  // handlers unfound. The numbers missing from the rows are those that
  // ValuesWithoutHandlerNameDoNothing expects to have no name.
  for (const auto& [number, name] : rows) {
    EXPECT_EQ(EventManager::EventString(static_cast<Evento>(number)), name) << number;
  }
  // The rows above use bare numbers, so these lines tie some of the enumerators themselves to
  // their values.
  EXPECT_EQ(static_cast<int>(Evento::EXIT), 12);
  EXPECT_EQ(static_cast<int>(Evento::NULL_EVENT), 30);
  EXPECT_EQ(static_cast<int>(Evento::PUZZLE_SOUND), 45);
}

}  // namespace
