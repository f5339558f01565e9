#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) for tests of web requests, on its own
// thread. Files are served under /files/<name> with the status given; fixed routes misbehave on
// purpose:
//   /cut       announces 1000 bytes, sends 100 and closes the connection
//   /stall     sends 10 bytes, then nothing until the server stops
//   /redirect?to=<address>   302 to the address given
// A served file may answer slowly (Serve's delay) or trickle in (ServeTrickling).
// Every request is counted by path.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace mochi::test {

class TestServer {
 public:
  TestServer() {
    server_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      Count(req.path);
      File file{404, "not found", 0, false, 0};
      {
        std::lock_guard lock(mutex_);
        auto it = files_.find(req.matches[1]);
        if (it != files_.end()) file = it->second;
      }
      // A slow answer: nothing is sent until the delay has passed (or the server stops).
      for (int waited = 0; waited < file.delayMs && !stopping_; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      res.status = file.status;
      if (file.bytesPerSecond > 0) {
        // A tenth of the rate every 100 ms, until the body is out or the server stops.
        auto body = std::make_shared<std::string>(std::move(file.body));
        const std::size_t chunk =
            std::max<std::size_t>(1, static_cast<std::size_t>(file.bytesPerSecond) / 10);
        res.set_content_provider(
            body->size(), "application/octet-stream",
            [this, body, chunk](size_t offset, size_t, httplib::DataSink& sink) {
              for (int i = 0; i < 20 && !stopping_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              if (stopping_) return false;
              sink.write(body->data() + offset, std::min(chunk, body->size() - offset));
              return true;
            });
        return;
      }
      if (file.cutHalfway) {
        // Announces the whole body, sends its first half and closes the connection.
        auto body = std::make_shared<std::string>(std::move(file.body));
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body](size_t, size_t, httplib::DataSink& sink) {
                                   sink.write(body->data(), body->size() / 2);
                                   return false;
                                 });
        return;
      }
      res.set_content(file.body, "application/octet-stream");
    });
    server_.Get("/cut", [this](const httplib::Request& req, httplib::Response& res) {
      Count(req.path);
      res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        std::string part(100, 'x');
        sink.write(part.data(), part.size());
        return false;  // closes the connection mid-body
      });
    });
    server_.Get("/stall", [this](const httplib::Request& req, httplib::Response& res) {
      Count(req.path);
      res.set_content_provider(1000, "text/plain",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset == 0) {
                                   sink.write("0123456789", 10);
                                   return true;
                                 }
                                 for (int i = 0; i < 1000 && !stopping_; ++i) {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                 }
                                 return false;
                               });
    });
    server_.Get("/redirect", [this](const httplib::Request& req, httplib::Response& res) {
      Count(req.path);
      res.set_redirect(req.get_param_value("to"));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing before the accept loop runs: wait for it, or the destructor would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~TestServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int Port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// The address of a served file.
  std::string FileUrl(const std::string& name) const { return Base() + "/files/" + name; }

  /// `delayMs`: the answer starts only after that many milliseconds (a slow server).
  void Serve(const std::string& name, std::string body, int status = 200, int delayMs = 0) {
    std::lock_guard lock(mutex_);
    files_[name] = {status, std::move(body), delayMs, false, 0};
  }
  /// Serves `name` cut off half-way: the whole length is announced, half the body is sent.
  void ServeCutOff(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    files_[name] = {200, std::move(body), 0, true, 0};
  }
  /// Serves `name` trickling in at about `bytesPerSecond`.
  void ServeTrickling(const std::string& name, std::string body, int bytesPerSecond) {
    std::lock_guard lock(mutex_);
    files_[name] = {200, std::move(body), 0, false, bytesPerSecond};
  }
  void Remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    files_.erase(name);
  }
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    return counts_[path];
  }

 private:
  struct File {
    int status;
    std::string body;
    int delayMs;
    bool cutHalfway;
    int bytesPerSecond;  // 0: at once
  };
  void Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++counts_[path];
  }

  httplib::Server server_;
  std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, int> counts_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

/// A port on 127.0.0.1 where nothing listens.
inline int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);  // bound, never listening: connections are refused
  return ntohs(address.sin_port);
}

}  // namespace mochi::test
