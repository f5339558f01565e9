// The music room as a child uses it: keys, song buttons, the song player, leaving.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsManager.h"
#include "analytics/FileAnalyticsSdk.h"
#include "host/thread/FileWorker.h"

#include "MusicFixture.h"
#include "core/DataManager.h"
#include "core/geometry/AdsBanner.h"
#include "host/audio/AudioClip.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/world/ParticleSystem.h"
#include "music/Activa_Notas.h"
#include "music/PianoKeyLook.h"
#include "support/AudioAnalysis.h"

using namespace mochi;
using mochi::test::MusicRoom;

TEST_F(MusicRoom, OpensWithThePianoTheSongButtonsOffAndMochiAtThePiano) {
  scene.Dump("music_room");
  EXPECT_EQ(MochiState(), "PLAY_STANDBY");
  for (int song = 1; song <= 5; ++song) {
    EXPECT_FALSE(Button(song).isOn);
    EXPECT_EQ(scene.app.engine.FindByName("SongButton" + std::to_string(song))
                  ->GetComponent<host::Image>()
                  ->sprite->name,
              "boton_off");
  }
  for (std::size_t i = 0; i < MusicSongs::kKeyCount; ++i) {
    ASSERT_TRUE(controller->keyClips[i]) << i;
    EXPECT_EQ(controller->keyClips[i]->Frequency(), 44100);
  }
  EXPECT_FALSE(scene.Log().ContainsError(""));
}

TEST_F(MusicRoom, SongButtonsToggleSwitchAndStopWithOneButtonLit) {
  auto lit = [&] {
    std::string on;
    for (int song = 1; song <= 5; ++song) {
      const bool shown = scene.app.engine.FindByName("SongButton" + std::to_string(song))
                             ->GetComponent<host::Image>()
                             ->sprite->name == "boton_on";
      EXPECT_EQ(shown, Button(song).isOn) << song;
      if (Button(song).isOn) on += std::to_string(song);
    }
    return on;
  };
  TapButton(2);
  EXPECT_TRUE(controller->isPlayingSong);
  EXPECT_EQ(controller->currentSong, 2);
  EXPECT_EQ(lit(), "2");
  scene.Dump("music_song_lit");
  scene.app.RunSeconds(1.0);
  const int playedOfTwo = controller->keyIndex;
  EXPECT_GT(playedOfTwo, 0);

  // Another button: song 2 stops, song 3 starts on its own clock from its first note.
  const double switchedAt = Now();
  TapButton(3);
  EXPECT_EQ(controller->currentSong, 3);
  EXPECT_TRUE(controller->isPlayingSong);
  EXPECT_LE(controller->keyIndex, 1);
  EXPECT_NEAR(controller->startTimeSong, switchedAt, 0.05);
  EXPECT_EQ(lit(), "3");

  // The same button again: the song stops, its button goes off, Mochi back at the piano.
  scene.app.RunSeconds(0.5);
  TapButton(3);
  EXPECT_FALSE(controller->isPlayingSong);
  EXPECT_EQ(controller->keyIndex, 0);
  EXPECT_EQ(lit(), "");
  scene.app.RunSeconds(0.6);
  EXPECT_EQ(MochiState(), "PLAY_STANDBY");
  const int stoppedAt = controller->keyIndex;
  scene.app.RunSeconds(1.0);
  EXPECT_EQ(controller->keyIndex, stoppedAt);
}

TEST_F(MusicRoom, ANoteIsDueOnlyStrictlyAfterItsTimeAndLateFramesPlayOneNoteEach) {
  // The first note (tick 0) is not due in the frame the button starts the song (the clock equals
  // the song's start, not later than it), only in the next one.
  TapButton(1);
  EXPECT_TRUE(controller->isPlayingSong);
  EXPECT_EQ(controller->startTimeSong, scene.app.engine.Clock().UnscaledTime());
  EXPECT_EQ(controller->keyIndex, 0);
  scene.app.Step();
  EXPECT_EQ(controller->keyIndex, 1);
  EXPECT_EQ(MochiState(), "Play_DO");

  // One slow frame of four seconds leaves several notes overdue: the frames after it play them
  // one each, in order, none skipped, until the player has caught up with the clock.
  const auto& song = controller->song1;
  scene.app.Step(4.0);
  EXPECT_EQ(controller->keyIndex, 2);
  auto overdue = [&] {
    int n = 0;
    for (const PianoKey& note : song) {
      n += Now() > controller->startTimeSong + 0.0013 * note.Time ? 1 : 0;
    }
    return n;
  };
  ASSERT_GE(overdue(), 8);
  int caughtUpFrames = 0;
  while (controller->keyIndex < overdue()) {
    const int before = controller->keyIndex;
    scene.app.Step();
    ++caughtUpFrames;
    ASSERT_EQ(controller->keyIndex, before + 1);
    const std::size_t played = static_cast<std::size_t>(controller->keyIndex - 1);
    host::AudioSource& player = Player(played % 2 == 0 ? "SongPlayer1" : "SongPlayer2");
    EXPECT_EQ(
        player.Clip(),
        controller->keyClips[static_cast<std::size_t>(MusicSongs::ChordIndex(song[played].Key))])
        << played;
  }
  EXPECT_GE(caughtUpFrames, 6);
  // Caught up: the next frames play nothing until the next note is due.
  const int now = controller->keyIndex;
  scene.app.Step();
  EXPECT_LE(controller->keyIndex, now + 1);
}

TEST_F(MusicRoom, SongFoursPairsPlayOnConsecutiveFramesOnBothSongPlayers) {
  controller->PlayPianoSong(4);
  // Until the first pair (ticks 846): four entries, the pair's second one frame after the first.
  std::vector<std::pair<std::uint64_t, const host::AudioClip*>> played;
  host::AudioSource& one = Player("SongPlayer1");
  host::AudioSource& two = Player("SongPlayer2");
  int index = 0;
  while (controller->keyIndex < 5) {
    scene.app.Step();
    if (controller->keyIndex != index) {
      index = controller->keyIndex;
      played.emplace_back(scene.app.engine.Clock().FrameCount(),
                          (index % 2 ? one : two).Clip().get());
    }
  }
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[4].first, played[3].first + 1);  // the pair: g6 after e6, next frame
  EXPECT_TRUE(one.IsPlaying());
  EXPECT_TRUE(two.IsPlaying());
  EXPECT_EQ(two.Clip(), controller->keyClips[0]);  // entry 4: c6 on player 2
  EXPECT_EQ(one.Clip(), controller->keyClips[2]);  // entry 5: e6 on player 1
}

TEST_F(MusicRoom, TouchedKeysAlternateTwoPlayersAndDoNotCutTheSong) {
  controller->PlayPianoSong(5);
  scene.app.RunSeconds(0.3);
  const int songIndex = controller->keyIndex;
  host::AudioSource& one = Player("KeyPlayer1");
  host::AudioSource& two = Player("KeyPlayer2");
  TapKey(1);
  EXPECT_EQ(one.Clip(), controller->keyClips[0]);
  EXPECT_TRUE(one.IsPlaying());
  TapKey(3);
  EXPECT_EQ(two.Clip(), controller->keyClips[2]);
  EXPECT_TRUE(one.IsPlaying());  // the first note still sounds
  TapKey(5);
  EXPECT_EQ(one.Clip(), controller->keyClips[4]);  // the third reuses the first player
  EXPECT_TRUE(two.IsPlaying());
  EXPECT_EQ(two.Clip(), controller->keyClips[2]);
  EXPECT_TRUE(controller->isPlayingSong);
  EXPECT_GE(controller->keyIndex, songIndex);
  scene.app.Step();
  EXPECT_EQ(MochiState(), "Play_SOL");
}

TEST_F(MusicRoom, APressedKeySinksAndItsNoteFliesFromMochi) {
  Press(4, 0);
  scene.app.RunSeconds(0.15);
  auto* look = Key(4).GetComponent<PianoKeyLook>();
  EXPECT_EQ(look->Depth(), 1.0f);
  EXPECT_EQ(Key(3).GetComponent<PianoKeyLook>()->Depth(), 0.0f);
  const auto* fa = scene.app.engine.FindByName("Particle_particle_note_fa")
                       ->GetComponent<host::ParticleSystem>();
  EXPECT_EQ(fa->ParticleCount(), 1);
  scene.Dump("music_key_pressed");
  Lift(4, 0);
  scene.app.RunSeconds(0.3);
  scene.Dump("music_note_particle");
  EXPECT_EQ(look->Depth(), 0.0f);
  EXPECT_EQ(fa->ParticleCount(), 1);  // still flying

  // The song player presses its keys through their own state machines.
  controller->PlayPianoSong(1);
  scene.app.RunSeconds(0.05);
  EXPECT_GT(Key(1).GetComponent<PianoKeyLook>()->Depth(), 0.0f);
}

TEST_F(MusicRoom, ASongThatEndsSwitchesItsButtonOffAndMochiBackToThePiano) {
  TapButton(1);
  ASSERT_TRUE(Button(1).isOn);
  EXPECT_TRUE(scene.RunUntil([&] { return !controller->isPlayingSong; }, 20.0));
  EXPECT_GT(Now() - controller->startTimeSong, 14400 * 0.0013 - 0.1);
  EXPECT_FALSE(Button(1).isOn);
  EXPECT_FALSE(Button(1).iAmTheLast);
  EXPECT_EQ(controller->keyIndex, 0);
  scene.app.RunSeconds(0.6);
  EXPECT_EQ(MochiState(), "PLAY_STANDBY");
  // The same button starts it again.
  TapButton(1);
  EXPECT_TRUE(Button(1).isOn);
  EXPECT_TRUE(controller->isPlayingSong);
}

TEST_F(MusicRoom, BackClosesTheCurtainAndExitEmptiesTheBusOnTheWayToAdsScene) {
  bool adsSceneBuilt = false;
  scene.app.engine.Scenes().Register("AdsScene", [&](host::Engine&) { adsSceneBuilt = true; });
  TapButton(2);
  scene.app.RunSeconds(0.5);
  scene.app.platform.PressBack();
  EXPECT_TRUE(scene.RunUntil([&] { return adsSceneBuilt; }, 2.0));
  EventManager& bus = EventManager::Manager();
  for (Evento ev : {Evento::PLAY_PIANO_KEY, Evento::PLAY_PIANO_SONG, Evento::STOP_PIANO_SONG,
                    Evento::EXIT, Evento::TRANSITION_IN, Evento::SHOW_BANNER}) {
    EXPECT_FALSE(bus.HasEntry(ev)) << static_cast<int>(ev);
  }
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
}

TEST_F(MusicRoom, TheSpeakersPlayEachTouchedKeysNoteInTune) {
  struct Case {
    int key;
    double hz;  // equal temperament from C6 = 1046.5 Hz
  } cases[] = {{1, 1046.50}, {3, 1318.51}, {5, 1567.98}, {8, 2093.00}};
  for (const Case& c : cases) {
    const double at = Now();
    TapKey(c.key);
    scene.app.RunSeconds(0.5);
    const auto heard = scene.app.platform.audioOut.Mono(at, at + 0.4);
    EXPECT_NEAR(test::DominantFrequency(heard, 44100, 900.0, 2300.0), c.hz, 1.5) << c.key;
    EXPECT_GT(test::Peak(heard), 0.2f) << c.key;
    EXPECT_LT(test::Peak(heard), 1.0f) << c.key;
  }
}

TEST_F(MusicRoom, SongNotesSoundOnTheirOwnTimeInTheMixNotOnTheFrameGrid) {
  // 50 frames a second: the frame grid (20 ms) is far coarser than the notes' placement. A note's
  // first sample in the output is where its player's clip position says it began: the frames
  // rendered so far less the position (the speakers' recording starts at clock 0).
  host::AudioSystem& audio = scene.app.engine.Service<host::AudioSystem>();
  controller->PlayPianoSong(5);
  const double start = Now() + controller->songLeadSeconds;
  std::size_t checked = 0;
  for (int frame = 0; frame < 400 && checked < 10; ++frame) {
    const int before = controller->keyIndex;
    scene.app.Step(1.0 / 50.0);
    if (controller->keyIndex == before) continue;
    const std::size_t n = static_cast<std::size_t>(controller->keyIndex - 1);
    host::AudioSource& player = Player(n % 2 == 0 ? "SongPlayer1" : "SongPlayer2");
    // The note may begin after the frame's audio: look once it has.
    for (int wait = 0; wait < 5 && player.Time() == 0.0f; ++wait) scene.app.Step(1.0 / 50.0);
    const double onset =
        static_cast<double>(audio.RenderedFrames()) - static_cast<double>(player.Time()) * 44100.0;
    const double due = (start + 0.0013 * controller->song5[n].Time) * 44100.0;
    EXPECT_NEAR(onset, due, 0.002 * 44100.0) << "note " << n;
    ++checked;
  }
  EXPECT_EQ(checked, 10u);
}

namespace {
/// The banner as the advertising loader shows it: at the top, 150 pixels tall.
class TopBanner : public AdsBanner {
 public:
  bool top = true;
  std::vector<bool> toggles;
  bool IsBannerTop() override { return top; }
  void SetBannerTop(bool t) override { top = t; }
  int GetBannerHeightInPixels() override { return 150; }
  void ToggleBanner(bool show) override { toggles.push_back(show); }
  void LoadBanner() override {}
};
}  // namespace

TEST(MusicRoomBanner, TheTopBlockMovesUnderATopBannerAndThePianoStays) {
  test::SceneFixture scene;
  TopBanner banner;
  AdsBanner::Use(scene.app.engine, [&]() -> AdsBanner& { return banner; });
  DataManager::Manager().adsConfig = ModelAdsConfig{.hasBanner = true};
  RegisterMusicScene(scene.app.engine.Scenes());
  scene.Load("Mochi_Music", 3);
  auto* top = scene.app.engine.FindByName("MainUI")->GetComponent<host::RectTransform>();
  auto* piano = scene.app.engine.FindByName("BottomUI")->GetComponent<host::RectTransform>();
  EXPECT_FLOAT_EQ(top->anchoredPosition.y, -150.0f);  // 1920 pixels show 1920 canvas units
  EXPECT_FLOAT_EQ(piano->anchoredPosition.y, 40.0f);
  scene.app.RunSeconds(0.6);
  scene.Dump("music_room_top_banner");
  EventManager::Manager().Send(Evento::SHOW_BANNER);
  ASSERT_FALSE(banner.toggles.empty());
  EXPECT_TRUE(banner.toggles.back());
  scene.app.platform.PressBack();  // the curtain closing hides the banner
  scene.app.Step();
  EXPECT_FALSE(banner.toggles.back());
}

namespace {
/// The room with the parents' consent to analytics given before it opens.
struct MusicRoomWithConsent : MusicRoom {
  void SetUp() override {
    AnalyticsManager::Manager().Initialize();
    AnalyticsManager::Manager().ToggleAnalytics(true);
    MusicRoom::SetUp();
  }
  std::vector<std::string> WrittenIds() {
    scene.app.engine.FileWorker().WaitIdle();
    scene.app.Step();
    std::vector<std::string> ids;
    std::ifstream in(scene.app.platform.PersistentDataPath() / FileAnalyticsSdk::kFileName);
    for (std::string line; std::getline(in, line);) {
      ids.push_back(nlohmann::json::parse(line).at("id").get<std::string>());
    }
    return ids;
  }
};
}  // namespace

TEST_F(MusicRoomWithConsent, EnteringAndEachSongStartedAreReported) {
  TapButton(4);
  TapButton(2);
  TapButton(2);  // stopping reports nothing
  TapKey(1);     // nor does a key
  EXPECT_EQ(WrittenIds(),
            (std::vector<std::string>{"EnterScene:Music", "Interaction:Music:TubeSongSelected:4",
                                      "Interaction:Music:TubeSongSelected:2"}));
}
