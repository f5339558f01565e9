#pragma once
// Scripted headless runs: a plain-text list of steps, one a line, that drives a HeadlessApp.
//
//   # a comment
//   fps 30                 frame rate of the waits that follow (default 60)
//   wait 1.5               run frames for 1.5 s
//   wait 10 frames         run 10 frames
//   down 540 700 [finger]  finger down at a screen pixel (origin top left, like a screenshot)
//   move 560 720 [finger]
//   up 560 720 [finger]
//   tap 540 700            down, one frame, up, one frame
//   key back | key w       the device back key, or a letter key
//   type hello             text for a focused text field
//   mic FILE.wav           feed the microphone from a sound file
//   screenshot FILE.png    write what the screen shows now
//   speakers FILE.wav      write what the speakers played since the script started
//   log TEXT               write TEXT to the log (a marker for whoever reads it)
//   press PATH             press and release the UI element or object at that scene path
//                          ("Canvas/Grid/Cell[2]": the third sibling named Cell)
//   drag FROM TO           a finger down on the object at FROM, moved over a few frames to the
//                          centre of the object at TO, and lifted there ("A B" quoted: blanks)
//   expect scene NAME      run frames until that scene is the active one (at most 10 s)
//   expect log TEXT        some log line since the last expect contains TEXT (after `expect
//                          scene`: since that scene opened, its start steps' lines too)
//   dump [PATH]            the scene's objects (or those at and under PATH) to the log: name,
//                          path, screen rectangle, touches
//
// A line that cannot be read, or whose check does not hold, is an error line naming the line
// number and the reason; the run goes on.
// Once the app has quit (the OS was asked to end it) the remaining lines are not run.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace host {
class Engine;
class TouchTracker;
}  // namespace host

namespace platform::headless {

class HeadlessApp;

/// What a script drives: an engine, its fingers and keys, and a way to run its frames. The
/// headless app is one; a platform whose frames the display paces (the browser page) is another,
/// where the steps that wait run on its own frames and the others step the engine at once.
class ScriptTarget {
 public:
  explicit ScriptTarget(host::Engine& target) : engine(target) {}
  virtual ~ScriptTarget() = default;
  ScriptTarget(const ScriptTarget&) = delete;
  ScriptTarget& operator=(const ScriptTarget&) = delete;

  host::Engine& engine;
  /// One frame of `seconds`.
  virtual void Step(double seconds) = 0;
  /// As HeadlessApp's: frames at `fps`, refused (logged) out of its limits.
  virtual void RunFrames(int frames, double fps) = 0;
  virtual void RunSeconds(double seconds, double fps) = 0;
  /// The app asked the system to end it.
  virtual bool Quit() const = 0;
  /// Fingers in screen pixels, origin bottom left; they reach the engine at the next frame.
  virtual host::TouchTracker& Touches() = 0;
  /// The screen's height in pixels (script positions count from the top).
  virtual int ScreenHeight() const = 0;
  virtual void PressBack() = 0;
  virtual void PressLetter(char letter) = 0;
  virtual void Type(const std::string& text) = 0;
};

/// What a script needs beyond the engine and fingers; each is set where the build has it.
struct ScriptDevices {
  std::function<bool(const std::filesystem::path&)> feedMicrophone;
  std::function<bool(const std::filesystem::path&)> screenshot;
  std::function<bool(const std::filesystem::path&)> writeSpeakers;
  /// Whether the speakers keep what they play: a script that writes them keeps it from its
  /// start until its last `speakers` step, and nothing otherwise.
  std::function<void(bool)> keepSpeakers;
};

/// The headless platform's own devices: the scripted microphone hears the file from the
/// current clock time on, the screenshot is what the software renderer last drew (PNG), and the
/// speakers are what the headless output kept so far (16-bit WAV).
ScriptDevices HeadlessDevices(HeadlessApp& app);

class HeadlessScript {
 public:
  /// The largest script file read (a script is a few hundred lines).
  static constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
  /// How long `expect scene` waits, in engine seconds.
  static constexpr double kExpectSceneSeconds = 10.0;
  /// A touch's pixel lies within this of 0 on each axis (off the screen is allowed).
  static constexpr double kMaxPixel = 100000.0;
  /// Fingers are numbered from 0 to this.
  static constexpr double kMaxFinger = 9.0;

  /// The most log text `expect log` keeps between two expects; beyond it the oldest lines go
  /// (and a failing `expect log` says how many).
  static constexpr std::size_t kMaxWatchedLogBytes = 64u << 20;

  /// Watches the engine's console from now on (the lines it holds already count too), so that
  /// `expect log` sees every line written, however many the console itself drops.
  HeadlessScript(HeadlessApp& app, ScriptDevices devices);
  HeadlessScript(ScriptTarget& target, ScriptDevices devices);
  ~HeadlessScript();
  HeadlessScript(const HeadlessScript&) = delete;
  HeadlessScript& operator=(const HeadlessScript&) = delete;

  /// Runs every step of `text`; returns the number of lines that failed.
  int Run(const std::string& text, const std::filesystem::path& baseFolder = {});
  /// Reads and runs a script file; false (logged) when it cannot be read, is not a plain file or
  /// is larger than kMaxScriptBytes.
  bool RunFile(const std::filesystem::path& file, int* failures = nullptr);
  /// Runs one line (comments already cut), line `number` of its script; false when it failed
  /// (logged with its number and the reason).
  bool RunLine(const std::string& line, std::size_t number,
               const std::filesystem::path& baseFolder = {});

 private:
  bool Step(const std::string& line, const std::filesystem::path& base);
  bool Press(const std::string& path);
  bool Drag(const std::string& from, const std::string& to);
  bool Expect(std::istringstream& in);
  /// The whole scene, or the object at `path` (non-empty) and what lies under it.
  bool Dump(const std::string& path);
  /// Step's way to say what a value should have been: false, with "<verb> wants <what>" logged.
  bool Refuse(const std::string& what) { return Fail(verb_ + " wants " + what); }
  /// False, with `reason` logged as the line's failure.
  bool Fail(std::string reason) {
    reason_ = std::move(reason);
    return false;
  }

  std::unique_ptr<ScriptTarget> owned_;  // the headless app's target, when made from one
  ScriptTarget& app_;
  ScriptDevices devices_;
  double fps_ = 60.0;
  std::string verb_;    // the step being run
  std::string reason_;  // why it failed, when Step said
  /// Every log line since the last expect, oldest first, and the text they hold.
  void WatchConsole();
  void Watched(const std::string& line);
  void ForgetWatched();
  /// Forgets the lines before the last one that contains `text` (all of them when none does).
  void ForgetWatchedBefore(const std::string& text);
  std::deque<std::string> watched_;
  std::size_t watchedBytes_ = 0;
  std::size_t watchedDropped_ = 0;
  std::uint64_t watch_ = 0;
};

}  // namespace platform::headless
