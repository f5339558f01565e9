// The scripted headless run: steps reach the engine as frames, fingers and keys; presses find
// what they press by its scene path; expectations wait for scenes and read the log; dumps list
// what the screen shows.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/core/Handlers.h"
#include "host/image/ImageCodec.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessScript.h"
#include "support/AudioAnalysis.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

using platform::headless::HeadlessApp;
using platform::headless::HeadlessScript;

namespace {
/// Records the touches and keys that reach components.
class Watcher : public host::Component {
 public:
  // Events in the order they were met. Within one frame touches come before back, and back before
  // w, because Update reads them in that order.
  std::vector<std::string> seen;
  void Update() override {
    auto& input = GetEngine().Input();
    for (const auto& t : input.Touches()) {
      if (t.phase == host::TouchPhase::Began || t.phase == host::TouchPhase::Ended) {
        // The position is the engine's, with y counted from the bottom of the screen, and is cut
        // to whole pixels to make it easy to compare.
        seen.push_back((t.phase == host::TouchPhase::Began ? "down " : "up ") +
                       std::to_string(static_cast<int>(t.position.x)) + "," +
                       std::to_string(static_cast<int>(t.position.y)));
      }
    }
    if (input.BackPressed()) seen.push_back("back");
    if (input.LetterPressed('w')) seen.push_back("w");
  }
};
}  // namespace

TEST(HeadlessScript, StepsDriveFramesFingersAndKeys) {
  HeadlessApp app;
  app.platform.os.screen = {1080, 1920, 420.0f, 1920};
  auto& watcher = app.engine.CreateObject("w").AddComponent<Watcher>();
  HeadlessScript script(app, {});
  // The returned count is of failed lines. The comment line, the comment after the tap and the
  // capital W must all be accepted, so it has to be 0.
  int failures = script.Run(
      "# start\n"
      "fps 30\n"
      "wait 1\n"
      "tap 100 1820   # near the bottom left\n"
      "key back\n"
      "key W\n"
      "wait 2 frames\n"
      "log checkpoint\n");
  EXPECT_EQ(failures, 0);
  // One second at 30 fps is 30 frames and the last wait is 2, which leaves 2 for the tap and both
  // keys together.
  EXPECT_EQ(app.engine.Clock().FrameCount(), 34u);
  // Script pixels count from the top and touches from the bottom: 1820 on a screen 1920 high
  // arrives as 1920 - 1820 = 100.
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 100,100", "up 100,100", "back", "w"}));
  EXPECT_TRUE(app.engine.Console().Contains("checkpoint"));
}

TEST(HeadlessScript, BadLinesAndMissingDevicesAreReportedAndTheRunGoesOn) {
  HeadlessApp app;
  bool shot = false;
  // A screenshot device is given and no microphone, so the mic step has to fail while the
  // screenshot step works. Comparing the file name alone keeps the test free of the folder the
  // path is given with.
  HeadlessScript script(app, {.screenshot = [&](const std::filesystem::path& p) {
                          shot = p.filename() == "a.png";
                          return true;
                        }});
  // The unknown step, the wait without a number and the mic step fail. The last two lines still
  // run, which the shot and the 3 frames show.
  int failures = script.Run("jump 3\nwait soon\nmic voice.wav\nscreenshot a.png\nwait 3 frames\n");
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(shot);
  EXPECT_EQ(app.engine.Clock().FrameCount(), 3u);
  EXPECT_TRUE(app.engine.Console().ContainsError("Script line 1 failed"));
  EXPECT_TRUE(app.engine.Console().ContainsError("no scripted microphone"));
}

TEST(HeadlessScript, ExpectLogSeesEveryLineWrittenThoughTheConsoleKeepsOnlyTheNewest) {
  // 3,000 lines a frame: the console keeps the newest 4,096 of them.
  class Chatty : public host::Component {
   public:
    void Update() override {
      // Three frames write 9,000 lines, more than twice what the console keeps, so a needle logged
      // before the wait is gone from it by the time the script looks.
      for (int i = 0; i < 3000; ++i) host::Log("chatter " + std::to_string(i));
    }
  };
  HeadlessApp app;
  app.engine.CreateObject("chatty").AddComponent<Chatty>();
  HeadlessScript script(app, {});
  // Both needles are found by the expect after their wait, so expect can't be reading the
  // console's kept lines. The one failure is the last line, which looks for needle one a second
  // time.
  EXPECT_EQ(script.Run("log needle one\n"
                       "wait 3 frames\n"
                       "expect log needle one\n"
                       "log needle two\n"
                       "wait 3 frames\n"
                       "expect log needle two\n"
                       "expect log needle one\n"),  // written before the last expect: not seen
            1);
  EXPECT_FALSE(app.engine.Console().Contains("needle two")) << "dropped by the console long ago";
  // Script lines are counted from 1, and the refused expect is the seventh.
  EXPECT_TRUE(app.engine.Console().ContainsError("Script line 7 failed"));
}

TEST(HeadlessScript, WaitsAndRatesOutOfRangeFailTheirLineAndRunNoFrames) {
  struct Case {
    const char* line;
    const char* says;  // part of the reason logged
  };
  // The table covers each way a number can be wrong: too large, negative, a fraction of a frame,
  // not finite, or followed by an unknown unit. The same 1e10 gets a different reason with and
  // without the word frames.
  const Case cases[] = {
      {"wait 1e10 frames", "whole number of frames"},
      {"wait 86400001 frames", "whole number of frames"},
      {"wait 2.5 frames", "whole number of frames"},
      {"wait -1 frames", "whole number of frames"},
      {"wait 1e10", "seconds from 0 to 86400"},
      {"wait -1", "seconds from 0 to 86400"},
      {"wait inf", "a number"},
      {"wait nan", "a number"},
      {"wait 3 hours", "'frames'"},
      {"fps 0", "frame rate"},
      {"fps 1e9", "frame rate"},
      {"fps inf", "frame rate"},
      {"fps -5", "frame rate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    HeadlessApp app;
    HeadlessScript script(app, {});
    // A good wait follows each bad line, so one run shows both that the line failed and that the
    // script went on.
    EXPECT_EQ(script.Run(std::string(c.line) + "\nwait 2 frames\n"), 1);
    // The bad line ran nothing; the waits after it ran at the rate in force.
    EXPECT_EQ(app.engine.Clock().FrameCount(), 2u);
    // Two frames at the default 60 fps take 2/60 s. A refused fps line that had still changed the
    // rate would show here, though the frame count would be the same.
    EXPECT_NEAR(app.engine.Clock().UnscaledTimeDouble(), 2.0 / 60.0, 1e-9);
    EXPECT_TRUE(app.engine.Console().ContainsError(c.says)) << c.line;
  }
}

TEST(HeadlessScript, OnlyAPlainFileOfScriptSizeIsRead) {
  namespace fs = std::filesystem;
  // The folder is declared before everything that writes into it, and the cases below share its
  // files.
  const mochi::test::TestFolder scratch("script");
  const fs::path& folder = scratch.path();
  std::ofstream(folder / "ok.txt") << "wait 3 frames\n";
  {
    std::ofstream big(folder / "big.txt");
    // The line is 4 + 100 + 1 = 105 bytes. The loop stops once the size has passed the limit, so
    // the file is too large by at most one line. The enclosing block closes the stream, so the
    // full size is on disk before the script is read.
    const std::string line = "log " + std::string(100, 'x') + "\n";
    while (big.tellp() <= static_cast<std::streamoff>(HeadlessScript::kMaxScriptBytes)) big << line;
  }
  struct Case {
    fs::path file;
    // Whether RunFile is to accept the file, which is a separate answer from how many of its steps
    // fail.
    bool read;
    const char* says;
  };
  // The folder and the device exist without being plain files, so they need a different reason
  // from the missing one. The oversized file is a plain file and fails on size alone.
  const Case cases[] = {
      {folder / "ok.txt", true, ""},
      {folder, false, "is not a plain file"},
      {"/dev/zero", false, "is not a plain file"},
      {folder / "missing.txt", false, "does not exist"},
      {folder / "big.txt", false, "is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    HeadlessApp app;
    HeadlessScript script(app, {});
    // Starts at a value no run can return, so the 0 expected below must have been written by
    // RunFile.
    int failures = -1;
    EXPECT_EQ(script.RunFile(c.file, &failures), c.read);
    if (c.read) {
      EXPECT_EQ(failures, 0);
      EXPECT_EQ(app.engine.Clock().FrameCount(), 3u);
    } else {
      EXPECT_TRUE(app.engine.Console().ContainsError(c.says));
      // A refused file must be turned down before a single step of it runs.
      EXPECT_EQ(app.engine.Clock().FrameCount(), 0u);
    }
  }
}

TEST(HeadlessScript, TheSpeakersRecordFromTheScriptsFirstFrameThoughNothingSoundedYet) {
  HeadlessApp app;
  const std::filesystem::path folder = app.platform.PersistentDataPath();
  HeadlessScript script(app, platform::headless::HeadlessDevices(app));
  // The second argument is the folder the script's relative file names are resolved in, so
  // quiet.wav can be read back from there.
  EXPECT_EQ(script.Run("wait 1.5\nspeakers quiet.wav\n", folder), 0);
  int rate = 0;
  const std::vector<float> heard = mochi::test::ReadMono(folder / "quiet.wav", rate);
  // No sound source exists, so the file's length can come from nothing but the frames run: 1.5 s
  // of silence. A recording that began with the first sound would be empty.
  EXPECT_NEAR(static_cast<double>(heard.size()) / rate, 1.5, 0.02);
  EXPECT_TRUE(app.engine.Console().Contains("quiet.wav: 1.5"));
  // The log also gives the place on the sound clock where the recording starts. No frame ran
  // before the script, so that is zero.
  EXPECT_TRUE(app.engine.Console().Contains(" s from 0.000000 s"));
}

TEST(HeadlessScript, DevicesHearAFileShowTheScreenAndWriteWhatTheSpeakersPlayed) {
  namespace fs = std::filesystem;
  HeadlessApp app;
  app.platform.os.screen = {200, 300, 160.0f, 300};
  const fs::path folder = app.platform.PersistentDataPath();
  {
    const auto wav = mochi::test::MakeWav(1.0);  // 440 Hz at a peak of 0.5
    std::ofstream(folder / "tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  // Set inside Build and used after it, when the clip is ready. The engine owns the component.
  host::AudioSource* speaker = nullptr;
  app.engine.Build([&] {
    host::GameObject& cam = app.engine.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    // Nothing else is in view, so this colour fills the screenshot. In bytes it is 0.8 × 255 = 204
    // for green and 0.2 × 255 = 51 for blue, the values checked at the centre pixel below.
    cam.AddComponent<host::Camera>().backgroundColor = {0.0f, 0.8f, 0.2f, 1.0f};
    speaker = &app.engine.CreateObject("Speaker").AddComponent<host::AudioSource>();
  });
  // One frame runs before the script exists. It must not be counted in what the speakers step
  // writes, which the length check on out.wav relies on.
  app.Step();
  auto& audio = app.engine.Service<host::AudioSystem>();
  // Capture has to be running before the script's mic line, since the test reads back what this
  // clip received. It is 10 s long, so half a second can't wrap round to its start.
  std::shared_ptr<host::AudioClip> capture = audio.Mic().Start("", false, 10, 44100);
  ASSERT_TRUE(capture);
  // A 660 Hz tone on the speakers, so that what they played is told apart from what was heard.
  auto tone = host::AudioClip::Create("tone", 44100, 1, 44100);
  std::vector<float> samples(44100);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.25f * std::sin(2.0f * std::numbers::pi_v<float> * 660.0f * i / 44100.0f);
  tone->SetData(samples, 0);
  speaker->SetClip(tone);
  speaker->Play();

  HeadlessScript script(app, platform::headless::HeadlessDevices(app));
  // The missing file comes last and is the one failure expected. The earlier steps have done their
  // work by then and are checked one by one below.
  EXPECT_EQ(script.Run("mic tone.wav\nwait 0.5\nscreenshot shot.png\nspeakers out.wav\n"
                       "mic missing.wav\n",
                       folder),
            1);
  EXPECT_TRUE(app.engine.Console().ContainsError("missing.wav"));

  // The microphone heard the file from the moment the line ran.
  const int heard = audio.Mic().GetPosition("");
  // Half a second at 44100 Hz is 22050 samples. The bound leaves some room for blocks, yet makes
  // sure that the stretch measured below, which ends at sample 9820, was really captured.
  ASSERT_GT(heard, 20000);
  std::vector<float> captured(static_cast<std::size_t>(heard));
  capture->GetData(captured, 0);
  // Skipping 1000 samples passes the start of the sound. The 8820 after them are 0.2 s, exactly 88
  // periods of 440 Hz, so the magnitude comes out as the tone's peak of 0.5.
  EXPECT_NEAR(mochi::test::Magnitude(std::span(captured).subspan(1000, 8820), 440.0, 44100), 0.5,
              0.05);

  auto shot = host::LoadImageFile(folder / "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 200);
  EXPECT_EQ(shot->Height(), 300);
  EXPECT_EQ(shot->At(100, 150), glm::u8vec4(0, 204, 51, 255));

  std::vector<float> played;
  int rate = 0;
  ASSERT_TRUE(platform::headless::LoadSoundFile(folder / "out.wav", played, rate));
  EXPECT_EQ(rate, app.platform.audioOut.sampleRate);
  // From the script's start (one frame ran before it) to the speakers step.
  EXPECT_EQ(played.size(), static_cast<std::size_t>(0.5 * rate));
  // Counting back 0.3 s from the end of a 0.5 s recording starts the measurement 0.2 s in, clear
  // of the beginning of playback.
  const std::size_t from = played.size() - static_cast<std::size_t>(0.3 * rate);
  EXPECT_NEAR(mochi::test::Magnitude(std::span(played).subspan(from, 4410), 660.0, rate), 0.25,
              0.02);
  // Past its last speakers step the script keeps no sound.
  EXPECT_FALSE(app.platform.audioOut.Keeping());
  // Capacity is checked, not size: a cleared vector could still hold the memory.
  EXPECT_EQ(app.platform.audioOut.Kept().capacity(), 0u);
}

TEST(HeadlessScript, ALongRunKeepsOnlyTheSoundAScriptWritesOut) {
  // The first script writes no file. The second runs 61 s but its file ends at the speakers step,
  // after 1 s. The third writes the same file twice, and the later one holds 2 + 1 = 3 s, so a
  // speakers step doesn't restart the recording while another is still to come.
  struct Case {
    const char* script;
    double runSeconds;
    double wavSeconds;  // -1: no file written
  } cases[] = {{"wait 120\n", 120.0, -1.0},
               {"wait 1\nspeakers out.wav\nwait 60\n", 61.0, 1.0},
               {"wait 2\nspeakers out.wav\nwait 1\nspeakers out.wav\n", 3.0, 3.0}};
  for (const Case& c : cases) {
    HeadlessApp app;
    const std::filesystem::path folder = app.platform.PersistentDataPath();
    host::AudioSource* speaker = nullptr;
    app.engine.Build(
        [&] { speaker = &app.engine.CreateObject("Speaker").AddComponent<host::AudioSource>(); });
    auto tone = host::AudioClip::Create("tone", 44100, 1, 44100);
    // One second at a constant level, looped below, so that there is sound to keep for the whole
    // run, including the stretches that must not be kept.
    tone->SetData(std::vector<float>(44100, 0.25f), 0);
    speaker->SetClip(tone);
    speaker->SetLoop(true);
    speaker->Play();  // sound all along
    HeadlessScript script(app, platform::headless::HeadlessDevices(app));
    EXPECT_EQ(script.Run(c.script, folder), 0) << c.script;
    const auto& out = app.platform.audioOut;
    // Frames goes on counting the sound played even when none of it is kept, so the length of the
    // run is still known.
    EXPECT_NEAR(static_cast<double>(out.Frames()) / out.sampleRate, c.runSeconds, 0.05) << c.script;
    EXPECT_EQ(out.Kept().capacity(), 0u) << c.script;  // nothing held once the script is done
    std::vector<float> played;
    int rate = 0;
    // Loading doubles as the test for existence: it fails when the script wrote no file.
    const bool wrote = platform::headless::LoadSoundFile(folder / "out.wav", played, rate);
    EXPECT_EQ(wrote, c.wavSeconds > 0.0) << c.script;
    if (wrote) {
      EXPECT_NEAR(static_cast<double>(played.size()) / rate, c.wavSeconds, 0.02) << c.script;
    }
  }
}

namespace {

/// Counts the world presses that reach its object: 2D shapes through pointer routing, boxes
/// through a ray cast of the touches nobody claimed (as the scenes' own touch readers do).
class PressCounter : public host::Component {
 public:
  // This is the route for 2D shapes: the click handler is found by its name. Boxes are counted in
  // Update instead, and both add to the same counter.
  MOCHI_HANDLERS(host::On("OnMouseUpAsButton", &PressCounter::Clicked))
  void Clicked() { ++presses; }
  // Counts a touch in the frame it begins, so a finger held down counts once. The ray must hit
  // this very object first; anything in front of it takes the press. The scene needs a main camera
  // by the time a touch begins.
  void Update() override {
    host::Camera* camera = host::Camera::Main(GetEngine());
    for (const host::Touch& t : GetEngine().Input().UnclaimedTouches()) {
      host::RaycastHit hit;
      if (t.phase == host::TouchPhase::Began &&
          host::Physics::Raycast(GetEngine(), camera->ScreenPointToRay(t.position), hit) &&
          &hit.collider->Object() == &Object()) {
        ++presses;
      }
    }
  }
  int presses = 0;
};

/// Loads "Second" two seconds after it starts.
class LeavesAfterTwoSeconds : public host::Component {
 public:
  // The two seconds run from here and not from the engine's start, on the unscaled clock that the
  // tests also measure with.
  void Start() override { start_ = GetEngine().Clock().UnscaledTimeDouble(); }
  void Update() override {
    if (GetEngine().Clock().UnscaledTimeDouble() - start_ >= 2.0)
      GetEngine().Scenes().LoadScene("Second");
  }

 private:
  double start_ = 0.0;
};

/// Writes a line when it starts.
class GreetsAtStart : public host::Component {
 public:
  void Start() override { host::Log("hello from the start step"); }
};

/// A 1080 × 1920 screen (one UI unit a pixel, 192 pixels a world unit) with buttons that can and
/// cannot be pressed, and two touchable world objects.
class ScriptScene : public ::testing::Test {
 protected:
  ScriptScene() {
    app.platform.os.screen = {1080, 1920, 420.0f, 1920};
    // Registered but not loaded, so a test can wait for this scene to open.
    app.engine.Scenes().Register("Second", [](host::Engine& e) { e.CreateObject("Second"); });
    app.engine.Build([&] {
      host::GameObject& cam = app.engine.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.transform.localPosition = {0, 0, -10};
      cam.AddComponent<host::Camera>();
      host::GameObject& canvas = host::CreateCanvas(app.engine, "Canvas");
      // Offsets are from the screen's centre with y upwards, so (0, 400) has its centre at pixel
      // 540, 960 - 400 = 560, counted from the top.
      play = &AddButton(canvas, "Play", {0, 400}, {300, 200});
      AddButton(canvas, "Hidden", {0, 700}, {100, 100});
      canvas.Find("Hidden")->SetActive(false);
      // Without raycastTarget the image is drawn but lets touches through, which gives the
      // "catches no touches" refusal.
      AddImage(canvas, "Label", {-300, 0}, {100, 100}).raycastTarget = false;
      under = &AddButton(canvas, "Under", {0, -400}, {200, 200});
      // Added after Under at the same centre and twice its size, so it lies on top and leaves no
      // part of that button free.
      AddImage(canvas, "Cover", {0, -400}, {400, 400});
      host::GameObject& panel = host::CreateUiElement(app.engine, "Panel", canvas);
      panel.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1000, 100});
      // Inner spans x 890 to 990 while the middle of Panel is at 540. A press on Panel that simply
      // used the panel's centre would miss the button.
      inner = &AddButton(panel, "Inner", {400, 0}, {100, 100});
      // Its centre is at 540 + 2000 = 2540, far beyond the screen's width of 1080.
      AddButton(canvas, "Away", {2000, 0}, {100, 100});
      host::GameObject& ball = app.engine.CreateObject("Ball");
      // At 192 pixels a unit the centre lies at x 540 - 384 = 156 and y 960 + 576 = 1536. The
      // radius of 96 pixels gives the rectangle 60,1440 192x192 that the dump test expects.
      ball.transform.localPosition = {-2, -3, 0};
      ball.AddComponent<host::CircleCollider2D>().radius = 0.5f;
      ballPresses = &ball.AddComponent<PressCounter>();
      host::GameObject& box = app.engine.CreateObject("Box");
      box.transform.localPosition = {2, -3, 0};
      box.AddComponent<host::BoxCollider>();
      boxPresses = &box.AddComponent<PressCounter>();
    });
    // Runs one frame so that the new objects are started and laid out. Frame counts in the tests
    // are therefore taken as differences.
    app.Step();
  }

  host::Image& AddImage(host::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    host::GameObject& o = host::CreateUiElement(app.engine, name, parent);
    o.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, at, size);
    return o.AddComponent<host::Image>();
  }
  // Returns the button's own click counter. The reference stays valid for as long as the fixture
  // lives.
  int& AddButton(host::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    host::Image& image = AddImage(parent, name, at, size);
    // The counter sits on the heap because the click handler keeps its address: later buttons make
    // the vector grow and move its elements, but not the ints they point to.
    clicks.push_back(std::make_unique<int>(0));
    int* count = clicks.back().get();
    image.Object().AddComponent<host::Button>().onClick.Add([count] { ++*count; });
    return *count;
  }
  // Makes a new script without devices for the text and returns how many of its lines failed. The
  // engine and its log carry over from one call to the next.
  int Run(const std::string& text) { return HeadlessScript(app, {}).Run(text); }

  HeadlessApp app;
  std::vector<std::unique_ptr<int>> clicks;
  // These point into clicks or at components in the scene, and are set while the constructor
  // builds it.
  int* play = nullptr;
  int* under = nullptr;
  int* inner = nullptr;
  PressCounter* ballPresses = nullptr;
  PressCounter* boxPresses = nullptr;
};

}  // namespace

TEST_F(ScriptScene, PressReachesButtonsShapesAndBoxesAndRefusesWhatAFingerCannotReach) {
  struct Case {
    const char* path;
    const char* says;  // empty: pressed; else part of the failure logged
  };
  const Case cases[] = {
      {"Canvas/Play", ""},
      {"Canvas/Panel", ""},  // no picture of its own: the button inside it is pressed
      {"Ball", ""},
      {"Box", ""},
      {"Canvas/Nothing", "no object at Canvas/Nothing"},
      {"Canvas/Hidden", "Canvas/Hidden: it is inactive"},
      {"Canvas/Label", "Canvas/Label: it catches no touches"},
      {"Canvas/Under", "Canvas/Under: it is covered by Canvas/Cover"},
      {"Canvas/Away", "Canvas/Away: it is off the screen"},
  };
  // All cases share one scene, so the counters checked after the loop also show that no refused
  // press reached a button by another way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto frames = app.engine.Clock().FrameCount();
    const bool pressed = *c.says == '\0';
    EXPECT_EQ(Run(std::string("press ") + c.path + "\n"), pressed ? 0 : 1);
    // A press is a finger down for one frame and up in the next; a refused one runs nothing.
    EXPECT_EQ(app.engine.Clock().FrameCount() - frames, pressed ? 2u : 0u);
    if (!pressed) {
      EXPECT_TRUE(app.engine.Console().ContainsError(c.says));
    }
  }
  EXPECT_EQ(*play, 1);
  EXPECT_EQ(*inner, 1);
  // Covered by an image that has no button, so a press let through to the wrong place would go
  // unnoticed without this check.
  EXPECT_EQ(*under, 0);
  EXPECT_EQ(ballPresses->presses, 1);
  EXPECT_EQ(boxPresses->presses, 1);
  // The point pressed is logged in screenshot pixels: the centre of the button.
  EXPECT_TRUE(app.engine.Console().Contains("Pressed Canvas/Play at 540 560"));
}

TEST_F(ScriptScene, PressAgreesWithTheRouterAboutWhatAMaskHides) {
  // A list viewport clipping its rows: one inside, one across its bottom edge, one below it
  // that lies over the Play button.
  host::GameObject& canvas = *app.engine.Find("Canvas");
  host::GameObject& list = host::CreateUiElement(app.engine, "List", canvas);
  // The centre is at y 960 - 600 = 360, so the viewport shows pixels 260 to 460.
  list.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 600}, {300, 200});
  list.AddComponent<host::RectMask>();
  // Spans y 270 to 350, wholly inside the viewport.
  int& inside = AddButton(list, "Inside", {0, 50}, {300, 80});
  // Spans y 420 to 500, of which 420 to 460 is shown. The middle of that part is 440, while the
  // button's own centre, 460, lies right on the edge.
  int& across = AddButton(list, "Across", {0, -100}, {300, 80});
  // Spans y 520 to 600, fully outside the viewport and centred on the same pixel as Play, 540,
  // 560.
  int& below = AddButton(list, "Below", {0, -200}, {300, 80});
  // The new elements need a frame to be laid out before a press can be aimed at them.
  app.Step();

  EXPECT_EQ(Run("press Canvas/List/Inside\n"), 0);
  EXPECT_EQ(Run("press Canvas/List/Across\n"), 0);
  // Pressed at the middle of its shown part, 20 pixels above the viewport's bottom edge.
  EXPECT_TRUE(app.engine.Console().Contains("Pressed Canvas/List/Across at 540 440"));
  const auto frames = app.engine.Clock().FrameCount();
  EXPECT_EQ(Run("press Canvas/List/Below\n"), 1);
  EXPECT_EQ(app.engine.Clock().FrameCount(), frames);
  EXPECT_TRUE(app.engine.Console().ContainsError(
      "Canvas/List/Below: it is hidden outside the mask of Canvas/List"));
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(across, 1);
  EXPECT_EQ(below, 0);
  // The visible button under the hidden row is the one a press there reaches.
  EXPECT_EQ(Run("press Canvas/Play\n"), 0);
  EXPECT_EQ(*play, 1);
  EXPECT_EQ(below, 0);
}

TEST_F(ScriptScene, ExpectWaitsForASceneAndReadsTheLogSinceTheLastExpect) {
  app.engine.Scenes().Register("Slow", [](host::Engine& e) {
    e.CreateObject("Slow").AddComponent<LeavesAfterTwoSeconds>();
  });
  app.engine.Scenes().LoadScene("Slow");
  // Slow opens, then leaves for Second by itself, and expect has to run frames until that happens.
  // The fps line makes a frame 0.1 s long.
  EXPECT_EQ(Run("fps 10\n"
                "expect scene Slow\n"
                "log first marker\n"
                "expect scene Second\n"        // about 2 s later
                "expect log first marker\n"),  // written before the last expect: not seen
            1);
  EXPECT_TRUE(app.engine.Console().ContainsError("no log line since the last expect contains"));
  // The fixture's own frame took 1/60 s and the scene left after 2 s. The tolerance allows a
  // couple of the 0.1 s frames that scene changes and the check for the two seconds can add.
  EXPECT_NEAR(app.engine.Clock().UnscaledTimeDouble(), 2.0 + 1.0 / 60.0, 0.25);

  const double before = app.engine.Clock().UnscaledTimeDouble();
  EXPECT_EQ(Run("log second marker\n"
                "expect log second marker\n"
                "expect log second marker\n"  // read already
                "expect scene Slow\n"         // never comes back: 10 s
                "expect scene Nowhere\n"),    // not registered: no waiting
            3);
  // All the time is spent waiting for Slow. The repeated log line and the unknown scene must fail
  // at once, or the total would go past 10 s.
  EXPECT_NEAR(app.engine.Clock().UnscaledTimeDouble() - before, 10.0, 0.05);
  EXPECT_TRUE(app.engine.Console().ContainsError("still on Second after 10 s"));
  EXPECT_TRUE(app.engine.Console().ContainsError("no scene is registered as Nowhere"));
  // No subject, no scene name and an unknown subject: each is a failed line of its own.
  EXPECT_EQ(Run("expect\nexpect scene\nexpect weather sunny\n"), 3);

  // A scene's start steps run in the frame it opens: what they write is there to expect.
  app.engine.Scenes().Register("Greeting", [](host::Engine& e) {
    e.CreateObject("Greeting").AddComponent<GreetsAtStart>();
  });
  app.engine.Scenes().LoadScene("Greeting");
  EXPECT_EQ(Run("log third marker\n"
                "expect scene Greeting\n"
                "expect log hello from the start step\n"
                "expect log third marker\n"),  // written before the scene opened: not seen
            1);
}

TEST_F(ScriptScene, FingerStepsReadTheirNumbersWholeOrSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* says;  // empty: run; else part of the failure logged
  };
  // The down and up of finger 9 come as a pair, so no finger is left on the screen for later
  // cases. The bad numbers include one too large for an int, one beyond a double's range and one
  // with letters after its digits, which must not be read as 12.
  const Case cases[] = {
      {"tap 540 560", ""},
      {"tap 540 560 3", ""},
      {"down 10 10 9", ""},
      {"up 10 10 9", ""},
      {"move 10 10 99999999999", "a finger from 0 to 9"},
      {"tap 5 5 1.5", "a finger from 0 to 9"},
      {"tap 5 5 -1", "a finger from 0 to 9"},
      {"tap 5 5 two", "a finger from 0 to 9"},
      {"tap nan nan", "X Y: a pixel as two numbers"},
      {"move inf 3", "X Y: a pixel as two numbers"},
      {"up 1e400 5", "X Y: a pixel as two numbers"},
      {"down 12abc 5", "X Y: a pixel as two numbers"},
      {"down 10", "X Y: a pixel as two numbers"},
      {"tap 5 5 0 again", "X Y and a finger, nothing more"},
      {"key space", "'back' or a letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Taken anew for each case, since the lines that do run move the clock on.
    const auto frames = app.engine.Clock().FrameCount();
    const bool runs = *c.says == '\0';
    EXPECT_EQ(Run(std::string(c.line) + "\n"), runs ? 0 : 1);
    if (!runs) {
      EXPECT_TRUE(app.engine.Console().ContainsError(c.says));
      EXPECT_EQ(app.engine.Clock().FrameCount(), frames) << "a refused line runs nothing";
    }
  }
  // The taps with the default finger and with finger 3 both land on Play's centre. The touch at 10
  // 10 is outside it and adds nothing.
  EXPECT_EQ(*play, 2) << "both taps on Play";
}

TEST_F(ScriptScene, PathsTakeAnIndexAmongSiblingsOfOneNameAndQuotesAroundBlanks) {
  std::vector<int*> cells;
  app.engine.Build([&] {
    host::GameObject& canvas = *app.engine.Find("Canvas");
    host::GameObject& row = host::CreateUiElement(app.engine, "Row", canvas);
    row.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, -800}, {900, 100});
    // The row's centre is at y 960 + 800 = 1760, and the cells' centres are at x 240, 540 and 840.
    // Indices follow the order of creation, from 0.
    for (float x : {-300.0f, 0.0f, 300.0f})
      cells.push_back(&AddButton(row, "Cell", {x, 0}, {100, 100}));
    // An image without a button: it catches touches, so it can be pressed and dropped on, but it
    // has no click to count.
    AddImage(canvas, "Drop Zone", {0, 900}, {200, 100});
  });
  app.Step();
  // A press takes one path, so its blank needs no quotes. A drag has two paths parted by a blank
  // and can't do without them.
  EXPECT_EQ(Run("press Canvas/Row/Cell[2]\n"
                "press Canvas/Row/Cell\n"  // the first of them
                "press \"Canvas/Drop Zone\"\n"
                "press Canvas/Drop Zone\n"
                "drag Canvas/Row/Cell[1] \"Canvas/Drop Zone\"\n"
                "dump Canvas/Row\n"),
            0);
  EXPECT_EQ(*cells[0], 1);
  EXPECT_EQ(*cells[1], 0) << "a drag that ends elsewhere is no click";
  EXPECT_EQ(*cells[2], 1);
  // A reference to the live console, so it also shows what the later runs log.
  const host::Console& log = app.engine.Console();
  EXPECT_TRUE(log.Contains("Pressed Canvas/Row/Cell[2] at 840 1760"));
  EXPECT_TRUE(
      log.Contains("Dragged Canvas/Row/Cell[1] from 540 1760 to Canvas/Drop Zone at 540 60"));
  // The row itself and its three cells. The path given limits the dump to that object and what is
  // below it.
  EXPECT_TRUE(log.Contains("Dump of Canvas/Row in (no scene loaded): 4 objects"));
  // A rectangle is left, top and size in screenshot pixels: the row starts at 540 - 450 = 90 and
  // 1760 - 50 = 1710. The cells get an index in their path because they share a name; the row has
  // none.
  for (const char* line :
       {"  Row  path=Canvas/Row  rect=90,1710 900x100  touches=no",
        "    Cell  path=Canvas/Row/Cell[0]  rect=190,1710 100x100  touches=yes",
        "    Cell  path=Canvas/Row/Cell[2]  rect=790,1710 100x100  touches=yes"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  struct Case {
    const char* line;
    const char* says;
  };
  // An index one past the last sibling is refused, as is index 1 for a name that occurs once. The
  // drags fail for a missing second path, an unclosed quote and a third word left over by an
  // unquoted blank.
  const Case refused[] = {
      {"press Canvas/Row/Cell[3]", "no object at Canvas/Row/Cell[3]"},
      {"press Canvas[1]/Play", "no object at Canvas[1]/Play"},
      {"drag \"Canvas/Drop Zone\"", "two scene paths, FROM and TO"},
      {"drag \"Canvas/Drop Zone Canvas/Row/Cell", "two scene paths, FROM and TO"},
      {"drag Canvas/Row/Cell Canvas/Drop Zone", "two scene paths, FROM and TO"},
      {"drag Canvas/Row/Cell \"Canvas/Nowhere\"", "no object at Canvas/Nowhere"},
      {"dump Canvas/Nothing", "no object at Canvas/Nothing"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run(std::string(c.line) + "\n"), 1);
    EXPECT_TRUE(log.ContainsError(c.says));
  }
}

TEST_F(ScriptScene, DumpListsEveryObjectWithItsPathRectangleAndTouches) {
  ASSERT_EQ(Run("dump\n"), 0);
  const host::Console& log = app.engine.Console();
  // The camera, the canvas, its seven children, Inner, the ball and the box make 12. Objects that
  // are inactive, covered or off the screen are counted too.
  EXPECT_TRUE(log.Contains("Dump of (no scene loaded): 12 objects"));
  // The indent shows depth in the tree. World shapes get a rectangle through the camera: the box's
  // centre is at x 540 + 384 = 924, and half its 192 pixels less gives 828. The camera has no
  // shape, hence none.
  for (const char* line : {
           "  Main Camera  path=Main Camera  rect=none  touches=no",
           "  Canvas  path=Canvas  rect=0,0 1080x1920  touches=no",
           "    Play  path=Canvas/Play  rect=390,460 300x200  touches=yes",
           "    Hidden  path=Canvas/Hidden  rect=490,210 100x100  touches=no  inactive",
           "    Label  path=Canvas/Label  rect=190,910 100x100  touches=no",
           "    Panel  path=Canvas/Panel  rect=40,910 1000x100  touches=no",
           "      Inner  path=Canvas/Panel/Inner  rect=890,910 100x100  touches=yes",
           "  Ball  path=Ball  rect=60,1440 192x192  touches=yes",
           "  Box  path=Box  rect=828,1440 192x192  touches=yes",
       }) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}
