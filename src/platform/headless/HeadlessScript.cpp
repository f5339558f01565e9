#include "platform/headless/HeadlessScript.h"

#include <fstream>
#include <sstream>

#include "host/core/Log.h"
#include "host/image/ImageCodec.h"
#include "host/os/RenderDevice.h"
#include "host/render/DrawList.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform::headless {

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
    if (!WriteWavFile(file, out.samples, out.channels, out.sampleRate)) return false;
    host::Log("Speakers " + file.string() + ": " +
              std::to_string(static_cast<double>(out.Frames()) / out.sampleRate) + " s");
    return true;
  };
  return devices;
}

int HeadlessScript::Run(const std::string& text, const std::filesystem::path& baseFolder) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  int failures = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (!Step(line, baseFolder)) {
      host::LogError("Script line " + std::to_string(number) + " failed: " + line);
      ++failures;
    }
  }
  return failures;
}

bool HeadlessScript::RunFile(const std::filesystem::path& file, int* failures) {
  std::ifstream in(file);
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
  auto path = [&](std::string name) {
    std::filesystem::path p(name);
    return p.is_absolute() || base.empty() ? p : base / p;
  };
  const host::ScreenInfo screen = app_.platform.os.screen;
  auto pixel = [&](float x, float y) {
    return glm::vec2(x, static_cast<float>(screen.height) - y);  // top-left to bottom-left origin
  };

  if (verb == "fps") {
    double fps = 0;
    if (!(in >> fps) || fps <= 0) return false;
    fps_ = fps;
    return true;
  }
  if (verb == "wait") {
    double amount = 0;
    std::string unit;
    if (!(in >> amount) || amount < 0) return false;
    in >> unit;
    if (unit == "frames" || unit == "frame") {
      app_.RunFrames(static_cast<int>(amount), fps_);
    } else if (unit.empty() || unit == "s") {
      app_.RunSeconds(amount, fps_);
    } else {
      return false;
    }
    return true;
  }
  if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
    float x = 0, y = 0;
    int finger = 0;
    if (!(in >> x >> y)) return false;
    in >> finger;
    auto& touches = app_.platform.touches;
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
      app_.platform.PressBack();
    } else if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
      app_.platform.PressLetter(static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    } else {
      return false;
    }
    return true;
  }
  if (verb == "type") {
    std::string rest;
    std::getline(in >> std::ws, rest);
    app_.platform.Type(rest);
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
  if (verb == "mic") return device(devices_.feedMicrophone, "scripted microphone");
  if (verb == "screenshot") return device(devices_.screenshot, "renderer");
  if (verb == "speakers") return device(devices_.writeSpeakers, "audio output");
  return false;
}

}  // namespace platform::headless
