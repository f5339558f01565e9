#pragma once
// A headless app whose configuration host is a real loopback server (or, with `embedded`, the
// app's own shipped files), a component that owns the data manager's step sequences, and helpers
// to serve the remote files.

#include <filesystem>
#include <optional>
#include <string>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"
#include "support/TestServer.h"

namespace mochi::test {

/// Owns the sequences a test starts.
class Runner : public host::Component {};

/// Where the data manager finds the remote files.
enum class Host { Server, Closed, Embedded };

class RemoteApp {
 public:
  explicit RemoteApp(TestServer& server, Host host = Host::Server,
                     std::filesystem::path folder = {})
      : server_(server), app(std::move(folder)) {
    if (host == Host::Server) {
      app.engine.Settings().Set(std::string(setting::kConfigHost), server.Base() + "/files");
    } else if (host == Host::Closed) {
      app.engine.Settings().Set(std::string(setting::kConfigHost),
                                "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/files");
    }
    runner = &app.engine.CreateObject("Runner").AddComponent<Runner>();
  }

  DataManager& Data() { return DataManager::Manager(); }
  host::Console& Console() { return app.engine.Console(); }

  void Start(host::Task task) { runner->StartSequence(std::move(task)); }
  /// Runs frames until `done` holds (wall-clock bound).
  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    return WaitUntil(app, done, seconds);
  }

  /// Serves `body` as the iOS copy of `file` (the headless platform is not Android).
  void ServeRemote(RemoteFile file, std::string body, int status = 200) {
    server_.Serve(std::string(DefaultRemoteFilePath(file, RemotePlatform::Ios)), std::move(body),
                  status);
  }
  int RemoteRequests(RemoteFile file) {
    return server_.Requests("/files/" +
                            std::string(DefaultRemoteFilePath(file, RemotePlatform::Ios)));
  }

  TestServer& server_;
  platform::headless::HeadlessApp app;
  Runner* runner = nullptr;
};

}  // namespace mochi::test
