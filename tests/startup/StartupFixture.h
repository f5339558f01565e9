#pragma once
// Fixtures of the start-up tests: a configuration host that accepts connections and never
// answers, the splash scene on a headless app with the embedded files served by a real loopback
// server, and lookups of the splash's pieces.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/MoveUIelement.h"
#include "host/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "startup/LoadingWindow.h"
#include "startup/Splash.h"
#include "startup/SplashScene.h"
#include "startup/UiAgeGate.h"
#include "support/TestServer.h"

namespace mochi::test {

/// A port on 127.0.0.1 that takes connections into its backlog and never answers a request.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(fd_, 16);
    socklen_t size = sizeof(address);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Serves the shipped remote files (iOS paths) from `server`, the main file with `mainStatus`.
inline void ServeShippedFiles(TestServer& server, int mainStatus = 200) {
  const std::filesystem::path config = std::filesystem::path(MOCHI_TEST_ASSETS) / "config";
  for (RemoteFile file : {RemoteFile::Main, RemoteFile::Ads, RemoteFile::SongCatalogue}) {
    const std::string path(DefaultRemoteFilePath(file, RemotePlatform::Ios));
    server.Serve(path, ReadText(config / path), file == RemoteFile::Main ? mainStatus : 200);
  }
}

/// The splash scene on a headless app whose configuration host is `host` (empty: the embedded
/// files), on a small screen, with the local date given.
class SplashApp {
 public:
  explicit SplashApp(const std::string& host, int year = 2024, int month = 6, int day = 1) {
    if (!host.empty()) app.engine.Settings().Set(std::string(setting::kConfigHost), host);
    app.platform.os.now = {year, month, day, 10, 0, 0};
    app.platform.os.screen = {540, 960, 210.0f, 960};
    RegisterStartupScene(app.engine.Scenes());
    app.engine.Scenes().Register("TalkingScene", [](host::Engine&) {});
  }

  void Open() {
    app.engine.Scenes().LoadScene("Splash");
    app.Step();  // the scene is built at the end of the first frame
  }
  /// Frames of 0.1 s (scaled time) for `seconds`.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) app.Step(0.1);
  }
  /// Frames of 1/60 s until `done` holds or `wallSeconds` pass.
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Splash& SplashOf() { return *app.engine.FindComponent<Splash>(); }
  LoadingWindow& Bar() { return *app.engine.FindComponent<LoadingWindow>(); }
  UiAgeGate& Gate() { return *app.engine.FindComponent<UiAgeGate>(); }
  MoveUIelement& PanelOf(const char* name) {
    return *app.engine.FindByName(name)->GetComponent<MoveUIelement>();
  }
  /// A panel that slid in and rests in view.
  bool Shown(const char* name) {
    MoveUIelement& p = PanelOf(name);
    return !p.IsStartPosition() || p.isMoving;
  }
  std::string Scene() { return app.engine.Scenes().ActiveSceneName(); }
  DataManager& Data() { return DataManager::Manager(); }
  bool Logged(const std::string& part) { return app.engine.Console().Contains(part); }

  platform::headless::HeadlessApp app;
};

}  // namespace mochi::test
