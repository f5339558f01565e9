/*
 * Drives an app through a plain-text list of steps, in simulated time. Run cuts the text into
 * lines and hands them to RunLine, which calls Step to parse the verb and act on a ScriptTarget;
 * Press, Drag, Expect and Dump carry out the verbs that need the scene. Fail and Refuse leave
 * their words in reason_, and RunLine turns those into one error line, so a failed step does not
 * end the run. Meanwhile a console watcher collects log lines in watched_, which Expect searches
 * and then empties. Script positions count from the top of the screen and touches from the bottom,
 * so y is flipped on the way in and again for the log.
 */
#include "platform/headless/HeadlessScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "host/audio/AudioSystem.h"
#include "host/core/Engine.h"
#include "host/core/NumberText.h"
#include "host/core/SceneManager.h"
#include "host/image/ImageCodec.h"
#include "host/os/Log.h"
#include "host/os/RenderDevice.h"
#include "host/render/DrawList.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SceneQuery.h"

namespace platform::headless {

namespace {
std::string Whole(double v) {
  // The cast drops the fraction, so a limit such as 100000.0 reads "100000" in a message instead
  // of "100000.000000".
  return std::to_string(static_cast<long long>(v));
}

/// The rest of a line, without the blanks around it.
std::string Rest(std::istringstream& in) {
  std::string rest;
  // With nothing left on the line getline fails and `rest` stays empty, which callers take as a
  // missing argument.
  std::getline(in >> std::ws, rest);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}

/// A scene path as a step writes it: the rest of the line, or a path in double quotes (which
/// may hold blanks). Empty when there is none.
std::string PathArgument(std::istringstream& in) {
  std::string rest = Rest(in);
  // The length check keeps a lone quote, which is both first and last character, from counting as
  // a pair. A written "" does count and gives an empty path.
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    rest = rest.substr(1, rest.size() - 2);
  }
  return rest;
}

/// One word, or a phrase in double quotes; false when the line has none left.
bool Word(std::istringstream& in, std::string& word) {
  in >> std::ws;
  if (in.peek() == '"') {
    in.get();
    std::getline(in, word, '"');
    // getline stops at the closing quote without touching the end of the stream, even when that
    // quote is the line's last character. For `"A B" C` the word is `A B` and the stream is left
    // just before ` C`.
    return !in.eof();  // false without the closing quote
  }
  return static_cast<bool>(in >> word);
}

/// A number token read whole (no "12abc"), finite and within `limit` of 0.
bool Number(const std::string& token, double limit, double& value) {
  std::string_view text = token;
  // "+5" reaches ParseNumber as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::optional<double> read = host::ParseNumber(text);
  // The limit itself is allowed. NaN needs the isfinite test, since comparing it with `limit` is
  // false and would let it through; on failure `value` keeps what the caller put there.
  if (!read || !std::isfinite(*read) || std::abs(*read) > limit) return false;
  value = *read;
  return true;
}

/// Nothing but blanks left on the line.
bool AtEnd(std::istringstream& in) {
  in >> std::ws;
  // A stream that has already failed also peeks as its end. That is how `tap 540 700` passes:
  // reading the absent finger fails the stream, and the line still counts as finished.
  return in.peek() == std::char_traits<char>::eof();
}

/// The headless app as a script's target: frames in simulated time.
class HeadlessTarget : public ScriptTarget {
 public:
  explicit HeadlessTarget(HeadlessApp& app) : ScriptTarget(app.engine), app_(app) {}
  void Step(double seconds) override { app_.Step(seconds); }
  void RunFrames(int frames, double fps) override { app_.RunFrames(frames, fps); }
  void RunSeconds(double seconds, double fps) override { app_.RunSeconds(seconds, fps); }
  bool Quit() const override { return app_.Quit(); }
  host::TouchTracker& Touches() override { return app_.platform.touches; }
  int ScreenHeight() const override { return app_.platform.os.screen.height; }
  void PressBack() override { app_.platform.PressBack(); }
  void PressLetter(char letter) override { app_.platform.PressLetter(letter); }
  void Type(const std::string& text) override { app_.platform.Type(text); }

 private:
  // Held by reference, so the app has to outlive the target.
  HeadlessApp& app_;
};
}  // namespace

// Each function captures `app` by reference, so the app must outlive the returned devices and
// whatever script holds them.
ScriptDevices HeadlessDevices(HeadlessApp& app) {
  ScriptDevices devices;
  devices.feedMicrophone = [&app](const std::filesystem::path& file) {
    return app.platform.microphone.PlayFile(file, app.engine.Clock().UnscaledTimeDouble());
  };
  devices.screenshot = [&app](const std::filesystem::path& file) {
    host::RenderDevice* renderer = app.platform.Renderer();
    // Without a renderer `screen` stays null, so the one check below covers both a missing
    // renderer and a read that gave nothing.
    std::shared_ptr<host::Texture> screen =
        renderer ? renderer->ReadScreen(host::PixelFormat::RGB8) : nullptr;
    if (!screen) {
      host::LogError("Screenshot " + file.string() +
                     " not written: nothing to read the screen from");
      return false;
    }
    if (!host::SavePngFile(*screen, file)) return false;
    host::Log("Screenshot " + file.string());
    return true;
  };
  devices.writeSpeakers = [&app](const std::filesystem::path& file) {
    const HeadlessAudioOutput& out = app.platform.audioOut;
    if (!WriteWavFile(file, out.Kept(), out.channels, out.sampleRate)) return false;
    // A double, so that the divisions below keep their fraction: 96000 frames with 48000 as the
    // first kept one, at 48000 a second, are logged as 1 s from 1 s.
    const double rate = out.sampleRate;
    host::Log("Speakers " + file.string() + ": " +
              std::to_string(static_cast<double>(out.Frames() - out.KeptFrom()) / rate) +
              " s from " + std::to_string(static_cast<double>(out.KeptFrom()) / rate) + " s");
    return true;
  };
  devices.keepSpeakers = [&app](bool keep) {
    // The engine makes its audio system when something first sounds (the first scene with a
    // sound); made now, the speakers play, silence included, from the script's first frame.
    if (keep) app.engine.Service<host::AudioSystem>();
    app.platform.audioOut.Keep(keep);
  };
  return devices;
}

// app_ refers to what owned_ holds, which works because the class declares owned_ before app_ and
// members are initialised in that order.
HeadlessScript::HeadlessScript(HeadlessApp& app, ScriptDevices devices)
    : owned_(std::make_unique<HeadlessTarget>(app)), app_(*owned_), devices_(std::move(devices)) {
  WatchConsole();
}

// owned_ stays null here; the target belongs to the caller and must live until the destructor has
// run, which still goes through app_ to the console.
HeadlessScript::HeadlessScript(ScriptTarget& target, ScriptDevices devices)
    : app_(target), devices_(std::move(devices)) {
  WatchConsole();
}

// Lines the console already holds are copied before the watch starts, so watched_ stays in order,
// oldest first. The callback captures `this`, which is one reason the script cannot be copied.
void HeadlessScript::WatchConsole() {
  host::Console& console = app_.engine.Console();
  for (const host::LogLine& line : console.Lines()) Watched(line.text);
  watch_ = console.Watch([this](const host::LogLine& line) { Watched(line.text); });
}

HeadlessScript::~HeadlessScript() {
  // The console would otherwise go on calling into a destroyed script. The engine must therefore
  // still exist at this point.
  app_.engine.Console().Unwatch(watch_);
}

void HeadlessScript::Watched(const std::string& line) {
  watched_.push_back(line);
  watchedBytes_ += line.size();
  // Drops from the front until the text fits the limit. The newest line stays even when it alone
  // is over the limit, so an `expect log` right after a huge line can still find it.
  while (watchedBytes_ > kMaxWatchedLogBytes && watched_.size() > 1) {
    watchedBytes_ -= watched_.front().size();
    watched_.pop_front();
    ++watchedDropped_;
  }
}

void HeadlessScript::ForgetWatched() {
  watched_.clear();
  watchedBytes_ = 0;
  // The count goes back to zero with the lines, so a failing `expect log` reports only what was
  // dropped since the last expect.
  watchedDropped_ = 0;
}

void HeadlessScript::ForgetWatchedBefore(const std::string& text) {
  // Searches from the newest line back, so a scene opened twice matches at its latest opening.
  const auto from = std::find_if(watched_.rbegin(), watched_.rend(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  });
  if (from == watched_.rend()) {
    ForgetWatched();
    return;
  }
  // A reverse iterator's base() points one past the element it stands for, so one step back is the
  // matching line, which is kept. With lines A, M, B, M, C and the text in M, the second M and C
  // remain.
  const auto keep = std::prev(from.base());
  // The sizes have to be taken off before the erase, while the lines still exist.
  for (auto it = watched_.begin(); it != keep; ++it) watchedBytes_ -= it->size();
  watched_.erase(watched_.begin(), keep);
  // Lines dropped for size were older than the match, so they would have been forgotten here
  // anyway.
  watchedDropped_ = 0;
}

int HeadlessScript::Run(const std::string& text, const std::filesystem::path& baseFolder) {
  std::vector<std::string> steps;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Everything from the first # goes, quoted or not, so `log a#b` logs `a`. The emptied line is
    // still stored, which keeps index + 1 equal to the line number.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    steps.push_back(line);
  }
  // The speakers keep what they play only up to the last step that writes them.
  std::size_t lastSpeakers = steps.size();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::istringstream in(steps[i]);
    std::string verb;
    if (in >> verb && verb == "speakers") lastSpeakers = i;
  }
  // lastSpeakers still equal to steps.size() means that no line writes the speakers, and then
  // nothing is kept.
  const bool keeps = lastSpeakers < steps.size() && devices_.keepSpeakers;
  if (keeps) devices_.keepSpeakers(true);
  int failures = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& line = steps[i];
    const std::size_t number = i + 1;
    // Blank lines are passed over before the quit check, so the message below names the next real
    // step. The \r covers files with Windows line ends.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Tested before a step, not after: the step during which the app quit keeps its own result,
    // and the lines left unrun are not counted as failures.
    if (app_.Quit()) {
      host::Log("Script stopped before line " + std::to_string(number) + ": the app quit");
      break;
    }
    if (!RunLine(line, number, baseFolder)) ++failures;
    // Keeping ends after the last `speakers` step whether that step succeeded or not.
    if (keeps && i == lastSpeakers) devices_.keepSpeakers(false);
  }
  return failures;
}

bool HeadlessScript::RunLine(const std::string& line, std::size_t number,
                             const std::filesystem::path& baseFolder) {
  // A reason left from an earlier line would otherwise be attached to a step that fails without
  // giving one.
  reason_.clear();
  if (Step(line, baseFolder)) return true;
  host::LogError("Script line " + std::to_string(number) + " failed: " + line +
                 (reason_.empty() ? "" : " (" + reason_ + ")"));
  return false;
}

bool HeadlessScript::RunFile(const std::filesystem::path& file, int* failures) {
  // Only a plain file of script size: a folder, a device (/dev/zero) or a pipe is refused before
  // anything is read from it.
  std::error_code ec;
  // status follows symbolic links, so a link to a plain file is accepted.
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    host::LogError("Script " + file.string() + " cannot be read: it does not exist");
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    host::LogError("Script " + file.string() + " is not a plain file");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A file of exactly kMaxScriptBytes still passes.
  if (ec || size > kMaxScriptBytes) {
    host::LogError("Script " + file.string() + " is larger than " +
                   std::to_string(kMaxScriptBytes) + " bytes");
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    host::LogError("Script " + file.string() + " cannot be read");
    return false;
  }
  std::stringstream text;
  // An empty file makes this insertion set the fail bit on `text`, but str() still returns an
  // empty string and the run ends with 0 failures.
  text << in.rdbuf();
  // The script's own folder becomes the base for relative file arguments, so they do not depend on
  // the working directory.
  int failed = Run(text.str(), file.parent_path());
  // Written only when the script ran. True from this method means that the file was read and run,
  // not that its lines passed.
  if (failures) *failures = failed;
  return true;
}

bool HeadlessScript::Step(const std::string& line, const std::filesystem::path& base) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  // Refuse starts its message with verb_, so it is set before any branch can refuse: `tap 5` is
  // answered with "tap wants X Y...".
  verb_ = verb;
  auto path = [&](std::string name) {
    std::filesystem::path p(name);
    // With base `scripts`, `out/a.png` becomes `scripts/out/a.png`; an absolute path or an empty
    // base leaves the name as written.
    return p.is_absolute() || base.empty() ? p : base / p;
  };
  // The height serves the flip below: on a screen 1920 high, y 700 from the top becomes 1220 from
  // the bottom.
  const int screenHeight = app_.ScreenHeight();
  auto pixel = [&](float x, float y) {
    return glm::vec2(x, static_cast<float>(screenHeight) - y);  // top-left to bottom-left origin
  };

  if (verb == "fps") {
    double fps = 0;
    if (!(in >> fps) || !HeadlessApp::ValidFps(fps)) {
      return Refuse("a frame rate above 0 and up to " + Whole(HeadlessApp::kMaxFps));
    }
    // Kept in the object, so it also sets the frame length of tap, press, drag and `expect scene`,
    // and carries over to a later Run.
    fps_ = fps;
    return true;
  }
  if (verb == "wait") {
    double amount = 0;
    std::string unit;
    if (!(in >> amount)) return Refuse("a number of seconds or of frames");
    in >> unit;
    if (unit == "frames" || unit == "frame") {
      // Written as a negated range so that a value which compares false with everything is refused
      // too. `wait 2.5 frames` fails the floor test, since floor gives 2; both tests come before
      // the cast to int.
      if (!(amount >= 0 && amount <= HeadlessApp::kMaxFrames) || amount != std::floor(amount)) {
        return Refuse("a whole number of frames from 0 to " + Whole(HeadlessApp::kMaxFrames));
      }
      app_.RunFrames(static_cast<int>(amount), fps_);
    } else if (unit.empty() || unit == "s") {
      // Checked here because RunSeconds returns nothing: a refusal inside it could not make the
      // step fail.
      if (!HeadlessApp::ValidSeconds(amount)) {
        return Refuse("seconds from 0 to " + Whole(HeadlessApp::kMaxSeconds));
      }
      app_.RunSeconds(amount, fps_);
    } else {
      return Refuse("seconds, or 'frames' after the number");
    }
    return true;
  }
  if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
    std::string xs, ys, fingers;
    double x = 0, y = 0, finger = 0;
    in >> xs >> ys;
    // The coordinates are read as words first, so Number can reject `12abc` whole, where reading a
    // double straight from the stream would stop after 12.
    if (!Number(xs, kMaxPixel, x) || !Number(ys, kMaxPixel, y)) {
      return Refuse("X Y: a pixel as two numbers within " + Whole(kMaxPixel) + " of 0");
    }
    // The finger is optional: when the read fails, `finger` keeps its 0. Otherwise `3` is
    // accepted, while `1.5` and `-1` are refused.
    if (in >> fingers &&
        (!Number(fingers, kMaxFinger, finger) || finger < 0 || finger != std::floor(finger))) {
      return Refuse("a finger from 0 to " + Whole(kMaxFinger) + " after X Y");
    }
    if (!AtEnd(in)) return Refuse("X Y and a finger, nothing more");
    host::TouchTracker& touches = app_.Touches();
    const glm::vec2 p = pixel(static_cast<float>(x), static_cast<float>(y));
    const int id = static_cast<int>(finger);
    // down, move and up run no frame themselves, so several fingers can change before the next
    // `wait` steps the engine.
    if (verb == "down") touches.Down(id, p);
    if (verb == "move") touches.Move(id, p);
    if (verb == "up") touches.Up(id, p);
    if (verb == "tap") {
      touches.Down(id, p);
      // The frame between down and up lets the engine see the finger held; at 60 fps a tap takes
      // two frames, about 0.033 s of simulated time.
      app_.Step(1.0 / fps_);
      touches.Up(id, p);
      app_.Step(1.0 / fps_);
    }
    return true;
  }
  if (verb == "key") {
    std::string key;
    if (!(in >> key)) return false;
    if (key == "back") {
      app_.PressBack();
    } else if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
      // `key W` and `key w` press the same letter. The unsigned char casts matter because tolower
      // and isalpha are undefined for negative values.
      app_.PressLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    } else {
      return Refuse("'back' or a letter");
    }
    return true;
  }
  if (verb == "type") {
    std::string rest;
    // Unlike Rest, this keeps blanks at the end of the line, so they are typed too.
    std::getline(in >> std::ws, rest);
    app_.Type(rest);
    return true;
  }
  if (verb == "log") {
    std::string rest;
    std::getline(in >> std::ws, rest);
    host::Log(rest);
    return true;
  }
  auto device = [&](const std::function<bool(const std::filesystem::path&)>& run,
                    const char* what) {
    std::string file;
    if (!(in >> file)) return false;
    // An empty function stands for a device the build lacks. This error comes in addition to
    // RunLine's, which then carries no reason.
    if (!run) {
      host::LogError(std::string("Script step '") + verb + "': this build has no " + what);
      return false;
    }
    return run(path(file));
  };
  if (verb == "press") {
    // A press has one argument, so a path with blanks works without quotes; `drag` has two and
    // needs quotes to tell where the first ends.
    const std::string target = PathArgument(in);
    if (target.empty()) return Refuse("the scene path of a UI element or object");
    return Press(target);
  }
  if (verb == "drag") {
    std::string from, to;
    if (!Word(in, from) || !Word(in, to) || from.empty() || to.empty() || !AtEnd(in)) {
      return Refuse("two scene paths, FROM and TO (in double quotes when they hold blanks)");
    }
    return Drag(from, to);
  }
  if (verb == "expect") return Expect(in);
  if (verb == "dump") return Dump(PathArgument(in));
  if (verb == "mic") return device(devices_.feedMicrophone, "scripted microphone");
  if (verb == "screenshot") return device(devices_.screenshot, "renderer");
  if (verb == "speakers") return device(devices_.writeSpeakers, "audio output");
  // An unknown verb fails with no reason, so the log shows just the line itself.
  return false;
}

}  // namespace platform::headless

namespace platform::headless {

bool HeadlessScript::Press(const std::string& path) {
  host::GameObject* object = FindObject(app_.engine, path);
  if (!object) {
    return Fail("no object at " + path + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  // Everything that can fail happens before the finger goes down, so a failed press leaves no
  // touch behind and runs no frame.
  const PressPoint at = FindPressPoint(app_.engine, *object);
  if (!at.found) return Fail(path + ": " + at.reason);
  const int height = app_.ScreenHeight();
  // Logged from the top left, so the two numbers can be used in a `tap` step: touch y 1220 on a
  // screen 1920 high is written as 700.
  host::Log("Pressed " + path + " at " + std::to_string(static_cast<int>(at.screen.x)) + " " +
            std::to_string(height - static_cast<int>(at.screen.y)));
  host::TouchTracker& touches = app_.Touches();
  touches.Down(0, at.screen);
  app_.Step(1.0 / fps_);
  touches.Up(0, at.screen);
  app_.Step(1.0 / fps_);
  return true;
}

bool HeadlessScript::Drag(const std::string& from, const std::string& to) {
  host::GameObject* object = FindObject(app_.engine, from);
  host::GameObject* target = FindObject(app_.engine, to);
  if (!object) {
    return Fail("no object at " + from + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  if (!target) {
    return Fail("no object at " + to + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  const PressPoint at = FindPressPoint(app_.engine, *object);
  if (!at.found) return Fail(from + ": " + at.reason);
  // The end point only needs a rectangle. Unlike the start, it may lie on something that catches
  // no touches or is covered.
  const ElementOnScreen onScreen = InspectElement(app_.engine, *target);
  if (!onScreen.hasRect) return Fail(to + ": not on the screen");
  // In the rectangle z is the width and w the height. For x 100, y 200, width 50 and height 40 on
  // a screen 1920 high, the centre is 125, 220 from the top, so the finger ends at 125, 1700.
  const int height = app_.ScreenHeight();
  // Rectangles have their origin at the top left; touches at the bottom left.
  const glm::vec2 end{onScreen.rect.x + onScreen.rect.z * 0.5f,
                      static_cast<float>(height) - (onScreen.rect.y + onScreen.rect.w * 0.5f)};
  host::Log("Dragged " + from + " from " + std::to_string(static_cast<int>(at.screen.x)) + " " +
            std::to_string(height - static_cast<int>(at.screen.y)) + " to " + to + " at " +
            std::to_string(static_cast<int>(end.x)) + " " +
            std::to_string(height - static_cast<int>(end.y)));
  host::TouchTracker& touches = app_.Touches();
  touches.Down(0, at.screen);
  app_.Step(1.0 / fps_);
  constexpr int kMoves = 8;
  // One frame a move, in equal parts: from x 100 to 180 the finger passes 110, 120 and so on to
  // 180. With the down and up frames a drag takes ten frames. The cast keeps i / kMoves from being
  // an integer division, which would give 0 until the last move.
  for (int i = 1; i <= kMoves; ++i) {
    touches.Move(0, at.screen + (end - at.screen) * (static_cast<float>(i) / kMoves));
    app_.Step(1.0 / fps_);
  }
  touches.Up(0, end);
  app_.Step(1.0 / fps_);
  return true;
}

bool HeadlessScript::Expect(std::istringstream& in) {
  std::string what;
  in >> what;
  const std::string text = Rest(in);
  if ((what != "scene" && what != "log") || text.empty()) {
    return Refuse("'scene NAME' or 'log TEXT'");
  }
  if (what == "log") {
    const bool found = std::any_of(watched_.begin(), watched_.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    // Copied first, because ForgetWatched sets the counter to zero and the message below still
    // needs it.
    const std::size_t dropped = watchedDropped_;
    // The lines go whether or not the text was found, so a second `expect log` cannot match a line
    // written before the first.
    ForgetWatched();
    if (found) return true;
    return Fail("no log line since the last expect contains '" + text + "'" +
                (dropped
                     ? " (the oldest " + std::to_string(dropped) + " lines were too many to keep)"
                     : ""));
  }
  host::SceneManager& scenes = app_.engine.Scenes();
  // An unknown name fails at once instead of running the full wait.
  if (!scenes.Has(text)) {
    ForgetWatched();
    return Fail("no scene is registered as " + text);
  }
  const double until = app_.engine.Clock().UnscaledTimeDouble() + kExpectSceneSeconds;
  // No frame runs when the scene is already active. The small slack absorbs rounding in the summed
  // frame times, which could otherwise leave the clock a hair under `until` and cost an extra
  // frame.
  while (scenes.ActiveSceneName() != text &&
         app_.engine.Clock().UnscaledTimeDouble() < until - 1e-9) {
    app_.Step(1.0 / fps_);
  }
  // What the scene wrote as it opened (its start steps run in that frame) is still there for the
  // next `expect log`; only the lines before its opening are forgotten.
  ForgetWatchedBefore("Scene '" + text + "' opened");
  if (scenes.ActiveSceneName() != text) {
    return Fail("still on " + scenes.ActiveSceneName() + " after " + Whole(kExpectSceneSeconds) +
                " s");
  }
  return true;
}

bool HeadlessScript::Dump(const std::string& path) {
  // A null root asks DumpScene for the whole scene; a path that finds nothing fails instead of
  // falling back to that.
  const host::GameObject* root = nullptr;
  if (!path.empty()) {
    root = FindObject(app_.engine, path);
    if (!root)
      return Fail("no object at " + path + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  // Collected before anything is logged, since the heading states the number of objects.
  const std::vector<std::string> lines = DumpScene(app_.engine, root);
  const std::string& scene = app_.engine.Scenes().ActiveSceneName();
  host::Log("Dump of " + (root ? path + " in " : std::string()) +
            (scene.empty() ? std::string("(no scene loaded)") : scene) + ": " +
            std::to_string(lines.size()) + " objects");
  for (const std::string& line : lines) host::Log("  " + line);
  return true;
}

}  // namespace platform::headless
