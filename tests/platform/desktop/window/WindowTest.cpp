// The real app in a real window on a virtual display, with SDL's disk audio driver as its
// microphone and speakers: speech goes in, Mochi's voice comes out, a click on Mochi's head
// plays a head reaction. Each test starts its own display and its own app.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "host/audio/AudioClip.h"
#include "host/image/ImageCodec.h"
#include "host/os/RenderDevice.h"
#include "host/physics/Physics.h"
#include "host/render/DrawList.h"
#include "host/world/Camera.h"
#include "platform/render/PortraitFrame.h"
#include "support/Speech.h"
#include "support/TestFolder.h"
#include "talking/ReactionSounds.h"
#include "talking/TalkingFixture.h"
#include "window/VirtualDisplay.h"

using mochi::test::AppProcess;
using mochi::test::VirtualDisplay;
namespace fs = std::filesystem;

namespace {

constexpr glm::ivec2 kPhone{540, 960};  // the window's default size
constexpr int kMicRate = 44100;         // the voice loop's rate: the capture device is opened at it

/// Where Mochi is on a screen of the picture's size and what the home scene looks like there,
/// from the same scene drawn headless.
struct Reference {
  std::shared_ptr<host::Texture> screen;
  glm::ivec2 head, belly;
  std::vector<glm::ivec2> room;
};

class ReferenceScene : public mochi::test::TalkingFixture {
 public:
  void TestBody() override {}
  Reference Make(glm::ivec2 size = kPhone) {
    app.platform.os.screen = {size.x, size.y, 160.0f, size.y};
    Load();
    talking->_debugMuteListening = true;
    app.RunSeconds(1.0);  // the curtain has slid away
    Reference r;
    r.screen = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
    auto pixel = [&](const host::Ref<host::BoxCollider>& box, float v) {
      const host::BoxCollider& b = *box.Get();
      const glm::vec4 local(b.center.x, b.center.y + v * b.size.y, 0.0f, 1.0f);
      const glm::vec3 s = host::Camera::Main(app.engine)
                              ->WorldToScreenPoint(glm::vec3(b.Object().WorldMatrix() * local));
      return glm::ivec2(static_cast<int>(std::lround(s.x)),
                        size.y - static_cast<int>(std::lround(s.y)));
    };
    r.head = pixel(reactions->colliderHead, 0.15f);
    r.belly = pixel(reactions->colliderBody, 0.0f);
    // The wall on both sides and the bunting at the top, and the floor at Mochi's feet.
    r.room = {{size.x * 40 / 540, size.y * 300 / 960},
              {size.x * 500 / 540, size.y * 300 / 960},
              {size.x / 2, size.y * 80 / 960},
              {size.x / 2, size.y * 930 / 960}};
    return r;
  }
};

int Distance(glm::u8vec4 a, glm::u8vec4 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Windows of 10 ms whose RMS is above `level`: the first and last such time, seconds.
std::pair<double, double> LoudSpan(std::span<const float> s, int rate, float level,
                                   double from = 0.0) {
  const std::size_t window = static_cast<std::size_t>(rate / 100);
  double first = -1.0, last = -1.0;
  for (std::size_t at = static_cast<std::size_t>(from * rate); at + window <= s.size();
       at += window) {
    if (mochi::test::Rms(s.subspan(at, window)) < level) continue;
    const double t = static_cast<double>(at) / rate;
    if (first < 0.0) first = t;
    last = t + 0.01;
  }
  return {first, last};
}

/// The app under test on its own display, with its microphone fed from `heard` (mono floats at
/// 44100 Hz) and its speakers written to a file.
class DesktopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display = std::make_unique<VirtualDisplay>(folder);
    if (display->Missing()) FAIL() << display->Error();
    if (!display->Ok())
      GTEST_SKIP() << "No virtual display, window tests skipped: " << display->Error();
  }

  void TearDown() override {
    app.reset();
    display.reset();
    // MOCHI_WINDOW_KEEP=1 keeps what a test saw and heard (window.png, app.log, speakers.raw).
    if (!HasFailure() && !std::getenv("MOCHI_WINDOW_KEEP")) fs::remove_all(folder);
  }

  /// Starts the app in a window of `window` (with `--size`, unless it is the default size).
  void Start(const std::vector<float>& heard, glm::ivec2 window = kPhone) {
    std::ofstream(folder / "microphone.raw", std::ios::binary)
        .write(reinterpret_cast<const char*>(heard.data()),
               static_cast<std::streamsize>(heard.size() * sizeof(float)));
    std::vector<std::string> env = display->Environment();
    env.push_back("SDL_AUDIODRIVER=disk");
    env.push_back("SDL_DISKAUDIOFILE=" + (folder / "speakers.raw").string());
    env.push_back("SDL_DISKAUDIOFILEIN=" + (folder / "microphone.raw").string());
    env.push_back("HOME=" + folder.path().string());
    // In the sanitizer build the app is checked for memory errors, not for leaks: the X, GL and
    // D-Bus libraries under a window keep a few allocations at exit that are not ours (the unit
    // tests check the app's own code for leaks).
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                  "detect_leaks=0");
    env.push_back("XDG_DATA_HOME=" + (folder / "share").string());
    // Straight into the home scene: these tests talk to and tap Mochi; the start-up questions
    // have tests of their own.
    std::vector<std::string> args = {"--data", (folder / "data").string(), "--scene",
                                     "TalkingScene"};
    if (window != kPhone) {
      args.push_back("--size");
      args.push_back(std::to_string(window.x) + "x" + std::to_string(window.y));
    }
    app = std::make_unique<AppProcess>(MOCHI_APP, args, env, folder / "app.log");
    ASSERT_TRUE(app->Started());
    auto found = display->FindWindow("Mochi", 20.0);
    ASSERT_TRUE(found) << "no window appeared; the app said:\n" << app->Log();
    mochiWindow = *found;
    windowSize = window;
  }

  /// Where the picture is in the window.
  platform::render::PortraitFrame Frame() const {
    return platform::render::FitPortrait(windowSize);
  }

  /// Left channel of what the speakers played so far, and its rate.
  std::vector<float> Speakers(int& rate) {
    std::smatch m;
    const std::string log = app->Log();
    rate = std::regex_search(log, m, std::regex("Audio output: disk, ([0-9]+) Hz"))
               ? std::stoi(m[1])
               : 0;
    const std::string bytes = mochi::test::ReadFile(folder / "speakers.raw");
    std::vector<float> left(bytes.size() / 8);
    for (std::size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + i * 8, 4);
    return left;
  }

  /// The sound clock's time (" at 1.234 s") of the first log line starting with `line`; -1 when
  /// there is none.
  double SoundClock(const std::string& line) {
    std::smatch m;
    const std::string log = app->Log();
    const std::regex pattern(line + "[^\n]* at ([0-9.]+) s");
    return std::regex_search(log, m, pattern) ? std::stod(m[1]) : -1.0;
  }

  /// Polls screenshots until the window shows the whole picture as the headless scene draws it
  /// at the picture's size, with bands of a deeper tone of the wall around it. Keeps the last
  /// screenshot as `name` in the test's folder.
  ::testing::AssertionResult ShowsMochi(const Reference& ref, double seconds,
                                        const std::string& name = "window.png") {
    const platform::render::PortraitFrame frame = Frame();
    std::string last;
    const auto end = mochi::test::After(seconds);
    while (std::chrono::steady_clock::now() < end) {
      auto shot = display->Screenshot(mochiWindow);
      if (shot && shot->Width() == windowSize.x && shot->Height() == windowSize.y) {
        host::SavePngFile(*shot, folder / name);
        last.clear();
        auto compare = [&](glm::ivec2 p, const char* what) {
          const glm::ivec2 at = frame.origin + p;
          if (Distance(shot->At(at.x, at.y), ref.screen->At(p.x, p.y)) > 60)
            last += std::string(" ") + what + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y);
        };
        compare(ref.head, "Mochi's head");
        compare(ref.belly, "Mochi's belly");
        for (glm::ivec2 p : ref.room) compare(p, "room");
        // The bands: between the dots (rows of dots sit 18 px below every multiple of 36).
        const glm::u8vec4 wall(0xDD, 0xF3, 0xEE, 255);
        const glm::u8vec4 band(wall.r * 0.88, wall.g * 0.88, wall.b * 0.88, 255);
        std::vector<glm::ivec2> bands;
        if (frame.origin.x > 0)
          bands = {{frame.origin.x / 2, 36 * 3}, {windowSize.x - frame.origin.x / 2, 36 * 3}};
        if (frame.origin.y > 0)
          bands = {{windowSize.x / 2, 0}, {windowSize.x / 2, windowSize.y - 1}};
        for (glm::ivec2 p : bands) {
          if (Distance(shot->At(p.x, p.y), band) > 15)
            last += " band at " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
        if (last.empty()) return ::testing::AssertionSuccess();
      } else {
        last = " no picture of the window's size";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return ::testing::AssertionFailure() << "the window does not show the home scene:" << last
                                         << " (see " << (folder / name) << ")";
  }

  /// Clicks Mochi's head and tells which of Mochi's reaction sounds the speakers then played.
  void ClickTheHeadAndHearTheReaction(const Reference& ref) {
    int rate = 0;
    const double clickAt = static_cast<double>(Speakers(rate).size()) / std::max(rate, 1);
    ASSERT_GT(rate, 0) << app->Log();
    const glm::ivec2 head = Frame().origin + ref.head;
    display->Click(mochiWindow, head.x, head.y);

    // The reaction sound, once it has played to its end.
    std::vector<float> out;
    std::pair<double, double> span{-1.0, -1.0};
    const auto end = mochi::test::After(10.0);
    while (std::chrono::steady_clock::now() < end) {
      out = Speakers(rate);
      span = LoudSpan(out, rate, 0.01f, clickAt);
      const double now = static_cast<double>(out.size()) / rate;
      if (span.first > 0.0 && now > span.second + 0.5) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(app->Stop(), 0) << app->Log();
    ASSERT_GT(span.first, 0.0) << "no sound after the click";
    EXPECT_LT(span.first - clickAt, 1.0);

    // Which of Mochi's reaction sounds it was: the one whose waveform lines up best.
    const auto played = std::span(out).subspan(static_cast<std::size_t>(span.first * rate));
    std::string best;
    double bestScore = 0.0;
    for (const char* sound : {"boing", "boing_high", "giggle", "giggle_low", "wobble", "munch",
                              "whee", "ouch", "pop", "thump"}) {
      std::vector<float> made;
      int madeRate = 0;
      ASSERT_TRUE(platform::headless::LoadSoundFile(
          std::filesystem::path(MOCHI_RESOURCES) / mochi::ReactionSounds::Path(sound), made,
          madeRate));
      const std::vector<float> samples = mochi::test::Resampled(made, madeRate, rate);
      const double score = mochi::test::BestCorrelation(played, samples, rate / 20);
      if (score > bestScore) bestScore = score, best = sound;
    }
    EXPECT_TRUE(best == "boing" || best == "giggle" || best == "wobble")
        << "the click played '" << best << "', not one of the head's sounds";
    // 0.78 to 1 in runs here; the sanitizer build, whose app misses audio blocks when the
    // machine is busy, has scored 0.57. Which sound matched best is the real check above.
    EXPECT_GT(bestScore, 0.5);
  }

  mochi::test::TestFolder folder{"window", true};  // removed by TearDown unless kept
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<AppProcess> app;
  ::Window mochiWindow = 0;
  glm::ivec2 windowSize = kPhone;
};

}  // namespace

TEST_F(DesktopWindow, SpeechIsHeardAndMochiAnswersInItsVoiceAfterTheSpeechEnded) {
  const auto& speech = mochi::test::Utterance();
  ASSERT_FALSE(speech.samples.empty());
  const std::vector<float> spoken = mochi::test::Resampled(speech.samples, speech.rate, kMicRate);
  constexpr double kSpeakAt = 1.5;  // seconds after the capture began
  std::vector<float> heard(static_cast<std::size_t>(kSpeakAt * kMicRate), 0.0f);
  heard.insert(heard.end(), spoken.begin(), spoken.end());
  heard.resize(heard.size() + 8 * kMicRate, 0.0f);
  const auto [speechOn, speechOff] = LoudSpan(heard, kMicRate, 0.01f);

  const Reference ref = ReferenceScene().Make();
  ASSERT_NO_FATAL_FAILURE(Start(heard));
  EXPECT_TRUE(ShowsMochi(ref, 20.0));
  ASSERT_TRUE(app->WaitForLine("--->TALKING start recording ", 30.0)) << app->Log();
  const auto played = app->WaitForLine("--->TALKING success recording ", 30.0);
  ASSERT_TRUE(played) << app->Log();
  // Listening starts again once the playback has ended.
  ASSERT_TRUE(app->WaitForLine("--->TALKING start volume listening ", 30.0, *played)) << app->Log();
  EXPECT_EQ(app->Stop(), 0) << app->Log();

  int rate = 0;
  const std::vector<float> out = Speakers(rate);
  ASSERT_GT(rate, 0) << app->Log();
  const auto [voiceOn, voiceOff] = LoudSpan(out, rate, 0.01f);
  ASSERT_GT(voiceOn, 0.0) << "the speakers stayed silent";
  // The speaker file runs from the output's opening, the microphone file from the first
  // capture's start; the app logs both on one clock, which lines the two files up.
  const double micLater = SoundClock("Microphone: capturing from ") - SoundClock("Audio output: ");
  ASSERT_GE(micLater, 0.0) << app->Log();
  const double spokenUntil = speechOff + micLater;  // on the speakers' time line
  // Mochi answers after the silence window (0.8 s); the copy it plays starts at the whole second
  // of capture before the voice was heard, so the voice itself comes up to a second later.
  EXPECT_GT(voiceOn, spokenUntil + 0.5) << "Mochi spoke before the child had finished";
  EXPECT_LT(voiceOn, spokenUntil + 2.5) << "Mochi answered late";
  EXPECT_GT(voiceOff - voiceOn, (speechOff - speechOn) * 0.9);
  const auto answer = std::span(out).subspan(static_cast<std::size_t>(voiceOn * rate),
                                             static_cast<std::size_t>((voiceOff - voiceOn) * rate));
  const double inPitch = mochi::test::MedianPitch(spoken, kMicRate);
  const double outPitch = mochi::test::MedianPitch(answer, rate);
  ASSERT_GT(inPitch, 60.0);
  EXPECT_NEAR(outPitch / inPitch, std::pow(2.0, 8.0 / 12.0), 0.08);
  EXPECT_FALSE(app->Log().find("[error]") != std::string::npos) << app->Log();
}

TEST_F(DesktopWindow, AClickOnMochisHeadPlaysAHeadReaction) {
  const Reference ref = ReferenceScene().Make();
  ASSERT_NO_FATAL_FAILURE(Start(std::vector<float>(kMicRate, 0.0f)));
  ASSERT_TRUE(ShowsMochi(ref, 20.0));
  ClickTheHeadAndHearTheReaction(ref);
}

TEST_F(DesktopWindow, MochiLeftAloneKeepsBreathingAndBlinkingInTheWindow) {
  const Reference ref = ReferenceScene().Make();
  ASSERT_NO_FATAL_FAILURE(Start(std::vector<float>(kMicRate, 0.0f)));
  ASSERT_TRUE(ShowsMochi(ref, 20.0));
  // Nobody has used the window for a while: idle motion is drawn at its own pace, not stopped.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const glm::ivec2 from = glm::max(glm::min(ref.head, ref.belly) - glm::ivec2(120, 60), 0);
  const glm::ivec2 to = glm::min(glm::max(ref.head, ref.belly) + glm::ivec2(120, 100), kPhone);
  std::shared_ptr<host::Texture> last;
  int changes = 0;
  for (int i = 0; i < 30; ++i) {
    auto shot = display->Screenshot(mochiWindow);
    if (shot && shot->Width() == kPhone.x && shot->Height() == kPhone.y) {
      bool changed = false;
      for (int y = from.y; last && y < to.y && !changed; ++y) {
        for (int x = from.x; x < to.x && !changed; ++x) {
          changed = Distance(shot->At(x, y), last->At(x, y)) > 30;
        }
      }
      changes += changed ? 1 : 0;
      last = shot;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Breathing alone is drawn about six times a second.
  EXPECT_GE(changes, 5) << "Mochi stood still for three seconds";
  EXPECT_EQ(app->Stop(), 0) << app->Log();
}

TEST_F(DesktopWindow, AWideWindowShowsTheWholePictureAndMapsAClickOnMochisHeadThroughIt) {
  constexpr glm::ivec2 kWide{900, 600};
  const Reference ref = ReferenceScene().Make(platform::render::FitPortrait(kWide).size);
  ASSERT_NO_FATAL_FAILURE(Start(std::vector<float>(kMicRate, 0.0f), kWide));
  ASSERT_TRUE(ShowsMochi(ref, 20.0));
  EXPECT_NE(app->Log().find("picture 338 x 600"), std::string::npos) << app->Log();
  // A click on a band, level with Mochi's head, touches nothing: no sound follows.
  int rate = 0;
  const double bandClickAt = static_cast<double>(Speakers(rate).size()) / std::max(rate, 1);
  display->Click(mochiWindow, Frame().origin.x / 2, Frame().origin.y + ref.head.y);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_LT(LoudSpan(Speakers(rate), rate, 0.01f, bandClickAt).first, 0.0)
      << "a click beside the picture played a sound";
  ClickTheHeadAndHearTheReaction(ref);
}

TEST_F(DesktopWindow, EveryShapeOfWindowShowsTheWholePictureCentred) {
  for (const glm::ivec2 window :
       {glm::ivec2(1920, 1080), glm::ivec2(800, 800), glm::ivec2(300, 1000)}) {
    const std::string name = std::to_string(window.x) + "x" + std::to_string(window.y);
    SCOPED_TRACE(name);
    // A fresh display for each (so no closing window of the last app is found), large enough
    // for a full-HD window.
    app.reset();
    display = std::make_unique<VirtualDisplay>(folder, 2048, 1280);
    ASSERT_TRUE(display->Ok()) << display->Error();
    const Reference ref = ReferenceScene().Make(platform::render::FitPortrait(window).size);
    ASSERT_NO_FATAL_FAILURE(Start(std::vector<float>(kMicRate, 0.0f), window));
    EXPECT_TRUE(ShowsMochi(ref, 20.0, "window_" + name + ".png"));
    EXPECT_EQ(app->Stop(), 0) << app->Log();
    app.reset();
  }
}

TEST(DesktopRun, WithoutADisplayTheAppSaysSoInOneLineAndHowToRunHeadless) {
  const mochi::test::TestFolder folder("nodisplay");
  AppProcess app(MOCHI_APP, {"--data", (folder / "data").string()},
                 {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"},
                 folder / "app.log");
  ASSERT_TRUE(app.Started());
  const int status = app.Wait(30.0);
  const std::string log = app.Log();
  EXPECT_EQ(status, 1) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("No display"), std::string::npos) << log;
  EXPECT_NE(log.find("--headless"), std::string::npos) << log;
}
