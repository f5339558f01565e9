#include "platform/headless/HeadlessScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/ImageCodec.h"
#include "host/os/Log.h"
#include "host/os/RenderDevice.h"
#include "host/render/DrawList.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SceneQuery.h"

namespace platform::headless {

namespace {
std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

/// The rest of a line, without the blanks around it.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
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
  HeadlessApp& app_;
};
}  // namespace

HeadlessScript::HeadlessScript(HeadlessApp& app, ScriptDevices devices)
    : owned_(std::make_unique<HeadlessTarget>(app)), app_(*owned_), devices_(std::move(devices)) {}

HeadlessScript::~HeadlessScript() = default;

ScriptDevices HeadlessDevices(HeadlessApp& app) {
  ScriptDevices devices;
  devices.feedMicrophone = [&app](const std::filesystem::path& file) {
    return app.platform.microphone.PlayFile(file, app.engine.Clock().UnscaledTimeDouble());
  };
  devices.screenshot = [&app](const std::filesystem::path& file) {
    host::RenderDevice* renderer = app.platform.Renderer();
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
    const double rate = out.sampleRate;
    host::Log("Speakers " + file.string() + ": " +
              std::to_string(static_cast<double>(out.Frames() - out.KeptFrom()) / rate) +
              " s from " + std::to_string(static_cast<double>(out.KeptFrom()) / rate) + " s");
    return true;
  };
  devices.keepSpeakers = [&app](bool keep) { app.platform.audioOut.Keep(keep); };
  return devices;
}

int HeadlessScript::Run(const std::string& text, const std::filesystem::path& baseFolder) {
  std::vector<std::string> steps;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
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
  const bool keeps = lastSpeakers < steps.size() && devices_.keepSpeakers;
  if (keeps) devices_.keepSpeakers(true);
  int failures = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& line = steps[i];
    const std::size_t number = i + 1;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (app_.Quit()) {
      host::Log("Script stopped before line " + std::to_string(number) + ": the app quit");
      break;
    }
    if (!RunLine(line, number, baseFolder)) ++failures;
    if (keeps && i == lastSpeakers) devices_.keepSpeakers(false);
  }
  return failures;
}

bool HeadlessScript::RunLine(const std::string& line, std::size_t number,
                             const std::filesystem::path& baseFolder) {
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
  if (ec || size > kMaxScriptBytes) {
    host::LogError("Script " + file.string() + " is larger than " + std::to_string(kMaxScriptBytes) +
             " bytes");
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    host::LogError("Script " + file.string() + " cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  int failed = Run(text.str(), file.parent_path());
  if (failures) *failures = failed;
  return true;
}

bool HeadlessScript::Step(const std::string& line, const std::filesystem::path& base) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  verb_ = verb;
  auto path = [&](std::string name) {
    std::filesystem::path p(name);
    return p.is_absolute() || base.empty() ? p : base / p;
  };
  const int screenHeight = app_.ScreenHeight();
  auto pixel = [&](float x, float y) {
    return glm::vec2(x, static_cast<float>(screenHeight) - y);  // top-left to bottom-left origin
  };

  if (verb == "fps") {
    double fps = 0;
    if (!(in >> fps) || !HeadlessApp::ValidFps(fps)) {
      return Refuse("a frame rate above 0 and up to " + Whole(HeadlessApp::kMaxFps));
    }
    fps_ = fps;
    return true;
  }
  if (verb == "wait") {
    double amount = 0;
    std::string unit;
    if (!(in >> amount)) return Refuse("a number of seconds or of frames");
    in >> unit;
    if (unit == "frames" || unit == "frame") {
      if (!(amount >= 0 && amount <= HeadlessApp::kMaxFrames) || amount != std::floor(amount)) {
        return Refuse("a whole number of frames from 0 to " + Whole(HeadlessApp::kMaxFrames));
      }
      app_.RunFrames(static_cast<int>(amount), fps_);
    } else if (unit.empty() || unit == "s") {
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
    float x = 0, y = 0;
    int finger = 0;
    if (!(in >> x >> y)) return false;
    in >> finger;
    host::TouchTracker& touches = app_.Touches();
    glm::vec2 p = pixel(x, y);
    if (verb == "down") touches.Down(finger, p);
    if (verb == "move") touches.Move(finger, p);
    if (verb == "up") touches.Up(finger, p);
    if (verb == "tap") {
      touches.Down(finger, p);
      app_.Step(1.0 / fps_);
      touches.Up(finger, p);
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
      app_.PressLetter(
          static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    } else {
      return false;
    }
    return true;
  }
  if (verb == "type") {
    std::string rest;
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
    if (!run) {
      host::LogError(std::string("Script step '") + verb + "': this build has no " + what);
      return false;
    }
    return run(path(file));
  };
  if (verb == "press") {
    const std::string target = Rest(in);
    if (target.empty()) return Refuse("the scene path of a UI element or object");
    return Press(target);
  }
  if (verb == "drag") {
    std::string from, to;
    if (!(in >> from >> to)) return Refuse("two scene paths, FROM and TO");
    return Drag(from, to);
  }
  if (verb == "expect") return Expect(in);
  if (verb == "dump") {
    Dump();
    return true;
  }
  if (verb == "mic") return device(devices_.feedMicrophone, "scripted microphone");
  if (verb == "screenshot") return device(devices_.screenshot, "renderer");
  if (verb == "speakers") return device(devices_.writeSpeakers, "audio output");
  return false;
}

}  // namespace platform::headless

namespace platform::headless {

bool HeadlessScript::Press(const std::string& path) {
  host::GameObject* object = app_.engine.Find(path);
  if (!object || object->DestroyRequested()) {
    return Fail("no object at " + path + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  const PressPoint at = FindPressPoint(app_.engine, *object);
  if (!at.found) return Fail(path + ": " + at.reason);
  const int height = app_.ScreenHeight();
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
  host::GameObject* object = app_.engine.Find(from);
  host::GameObject* target = app_.engine.Find(to);
  if (!object || object->DestroyRequested()) {
    return Fail("no object at " + from + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  if (!target || target->DestroyRequested()) {
    return Fail("no object at " + to + " in " + app_.engine.Scenes().ActiveSceneName());
  }
  const PressPoint at = FindPressPoint(app_.engine, *object);
  if (!at.found) return Fail(from + ": " + at.reason);
  const ElementOnScreen onScreen = InspectElement(app_.engine, *target);
  if (!onScreen.hasRect) return Fail(to + ": not on the screen");
  const int height = app_.ScreenHeight();
  // Rectangles have their origin at the top left; touches at the bottom left.
  const glm::vec2 end{onScreen.rect.x + onScreen.rect.z * 0.5f,
                      static_cast<float>(height) - (onScreen.rect.y + onScreen.rect.w * 0.5f)};
  host::Log("Dragged " + from + " from " + std::to_string(static_cast<int>(at.screen.x)) + " " +
            std::to_string(height - static_cast<int>(at.screen.y)) + " to " + to + " at " +
            std::to_string(static_cast<int>(end.x)) + " " + std::to_string(height - static_cast<int>(end.y)));
  host::TouchTracker& touches = app_.Touches();
  touches.Down(0, at.screen);
  app_.Step(1.0 / fps_);
  constexpr int kMoves = 8;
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
  host::Console& console = app_.engine.Console();
  if (what == "log") {
    const auto& lines = console.Lines();
    const std::size_t from = std::min(expectFrom_, lines.size());  // a cleared log starts over
    expectFrom_ = lines.size();
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].text.find(text) != std::string::npos) return true;
    }
    return Fail("no log line since the last expect contains '" + text + "'");
  }
  host::SceneManager& scenes = app_.engine.Scenes();
  if (!scenes.Has(text)) {
    expectFrom_ = console.Lines().size();
    return Fail("no scene is registered as " + text);
  }
  const double until = app_.engine.Clock().UnscaledTimeDouble() + kExpectSceneSeconds;
  while (scenes.ActiveSceneName() != text &&
         app_.engine.Clock().UnscaledTimeDouble() < until - 1e-9) {
    app_.Step(1.0 / fps_);
  }
  expectFrom_ = console.Lines().size();
  if (scenes.ActiveSceneName() != text) {
    return Fail("still on " + scenes.ActiveSceneName() + " after " + Whole(kExpectSceneSeconds) +
                " s");
  }
  return true;
}

void HeadlessScript::Dump() {
  const std::vector<std::string> lines = DumpScene(app_.engine);
  const std::string& scene = app_.engine.Scenes().ActiveSceneName();
  host::Log("Dump of " + (scene.empty() ? std::string("(no scene loaded)") : scene) + ": " +
            std::to_string(lines.size()) + " objects");
  for (const std::string& line : lines) host::Log("  " + line);
}

}  // namespace platform::headless
