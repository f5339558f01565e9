#pragma once
// A private X display for window tests: Xvfb started on a free display number (-displayfd, so
// parallel tests never race for one) with a cookie only this test holds, and what a person does
// with a window on it: find it, look at it (a screenshot), click it and type at it (XTest).

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/image/Texture.h"
#include "host/io/Files.h"

extern char** environ;

namespace mochi::test {

namespace fs = std::filesystem;

/// Whole seconds of wall-clock time as a deadline.
inline std::chrono::steady_clock::time_point After(double seconds) {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(seconds));
}

/// The whole file, or nothing when it can't be read (yet).
inline std::string ReadFile(const fs::path& file) {
  return host::Files::ReadText(file).value_or("");
}

class VirtualDisplay {
 public:
  /// Starts Xvfb with a screen of `width` x `height`. On failure `Error()` says why and
  /// `Missing()` tells a missing program (a set-up fault) from a server that would not start.
  VirtualDisplay(const fs::path& folder, int width = 1024, int height = 1280) {
    auth_ = folder / "xauthority";
    WriteCookie();
    const fs::path errors = folder / "xvfb.log";
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      error_ = "no pipe";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may be the very descriptor 3 that the write end is copied to.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args = {"Xvfb",      "-displayfd", "3",       "-auth", auth_.string(),
                                     "-nolisten", "tcp",        "-screen", "0",     screen,
                                     "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
      close(pipeFds[0]);
      pid_ = 0;
      missing_ = true;
      error_ = "Xvfb is not installed (tools/install-deps.sh installs it)";
      return;
    }
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    const auto end = After(20.0);
    while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) <= 0) continue;
      char buffer[32];
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n <= 0) break;  // Xvfb ended
      number.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
      error_ = "Xvfb did not start: " + ReadFile(errors).substr(0, 400);
      Stop();
      return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
    // A window that XQueryTree listed may be gone when it is asked about (SDL makes and drops
    // helper windows as it starts): the call then fails instead of Xlib ending the test.
    XSetErrorHandler([](Display*, XErrorEvent* e) {
      if (e->error_code != BadWindow && e->error_code != BadDrawable) {
        std::fprintf(stderr, "X error %d (request %d)\n", e->error_code, e->request_code);
      }
      return 0;
    });
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) error_ = "Xvfb started but " + name_ + " refused this test";
  }

  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    Stop();
  }

  bool Ok() const { return display_ != nullptr; }
  bool Missing() const { return missing_; }
  const std::string& Error() const { return error_; }
  /// DISPLAY and XAUTHORITY for a program that is to open windows here.
  std::vector<std::string> Environment() const {
    return {"DISPLAY=" + name_, "XAUTHORITY=" + auth_.string()};
  }

  /// The mapped top-level window titled `title`, polled until `seconds` pass.
  std::optional<Window> FindWindow(const std::string& title, double seconds) {
    const auto end = After(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
      unsigned count = 0;
      std::optional<Window> found;
      if (XQueryTree(display_, root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
          XWindowAttributes attributes{};
          if (Title(children[i]) == title &&
              XGetWindowAttributes(display_, children[i], &attributes) &&
              attributes.map_state == IsViewable) {
            found = children[i];
          }
        }
        if (children) XFree(children);
      }
      if (found) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

  /// The window's title (_NET_WM_NAME, which SDL sets in UTF-8), else its WM_NAME.
  std::string Title(Window window) {
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, netName, 0, 256, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
      title.assign(reinterpret_cast<char*>(data), items);
      XFree(data);
    }
    char* name = nullptr;
    if (title.empty() && XFetchName(display_, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
  }

  /// What the window shows now, as the X server has it.
  std::shared_ptr<host::Texture> Screenshot(Window window) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a)) return nullptr;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    auto shot = host::Texture::Create(a.width, a.height, host::PixelFormat::RGB8);
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        shot->Set(x, y,
                  {static_cast<std::uint8_t>((p & image->red_mask) >> 16),
                   static_cast<std::uint8_t>((p & image->green_mask) >> 8),
                   static_cast<std::uint8_t>(p & image->blue_mask), 255});
      }
    }
    XDestroyImage(image);
    return shot;
  }

  /// A left click at a pixel of the window (origin top left), held for `holdSeconds` as a
  /// finger would be.
  void Click(Window window, int x, int y, double holdSeconds = 0.1) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XFlush(display_);
    std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
    XTestFakeButtonEvent(display_, 1, False, 0);
    XFlush(display_);
  }

 private:
  /// One MIT-MAGIC-COOKIE-1 entry for any display (family "wild", no number), so the cookie is
  /// ready before Xvfb has picked its number.
  void WriteCookie() {
    std::random_device random;
    std::string cookie(16, '\0');
    for (char& c : cookie) c = static_cast<char>(random() & 0xFF);
    auto field = [](std::string& out, const std::string& value) {
      out.push_back(static_cast<char>((value.size() >> 8) & 0xFF));
      out.push_back(static_cast<char>(value.size() & 0xFF));
      out += value;
    };
    std::string entry = {'\xFF', '\xFF'};
    field(entry, "");
    field(entry, "");
    field(entry, "MIT-MAGIC-COOKIE-1");
    field(entry, cookie);
    std::ofstream(auth_, std::ios::binary) << entry;
    fs::permissions(auth_, fs::perms::owner_read | fs::perms::owner_write);
    setenv("XAUTHORITY", auth_.c_str(), 1);
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  fs::path auth_;
  pid_t pid_ = 0;
  std::string name_;
  std::string error_;
  bool missing_ = false;
  Display* display_ = nullptr;
};

/// The real app, started as a person would start it, its log (standard output and error) kept
/// in a file that the test reads as it grows.
class AppProcess {
 public:
  AppProcess(const fs::path& program, const std::vector<std::string>& args,
             const std::vector<std::string>& environment, const fs::path& log)
      : log_(log) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // "KEY=VALUE" sets a variable, a bare "KEY" removes it.
    for (const std::string& set : environment) {
      const std::string key = set.substr(0, set.find('=')) + "=";
      std::erase_if(env, [&](const std::string& e) { return e.rfind(key, 0) == 0; });
      if (set.find('=') != std::string::npos) env.push_back(set);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
      pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~AppProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Started() const { return pid_ > 0; }
  std::string Log() const { return ReadFile(log_); }

  /// Polls the log until a line contains `text` (after `from` characters of it); the position
  /// just past that line, or nothing when `seconds` pass or the app ends first.
  std::optional<std::size_t> WaitForLine(const std::string& text, double seconds,
                                         std::size_t from = 0) {
    const auto end = After(seconds);
    for (;;) {
      const std::string log = Log();
      if (const auto at = log.find(text, std::min(from, log.size())); at != std::string::npos) {
        const auto eol = log.find('\n', at);
        return eol == std::string::npos ? log.size() : eol + 1;
      }
      if (std::chrono::steady_clock::now() > end || Exited()) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  /// Waits for the app to end by itself; its exit status, or -1 when it had to be killed.
  int Wait(double seconds) {
    const auto end = After(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Exited()) return status_;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop(1.0);
    return -1;
  }

  /// Asks the app to quit as the window manager would (SIGTERM becomes SDL's quit event) and
  /// waits; the exit status, or -1 when it had to be killed.
  int Stop(double seconds = 15.0) {
    if (pid_ <= 0) return status_;
    kill(pid_, SIGTERM);
    const auto end = After(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Exited()) return status_;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
    return -1;
  }

 private:
  bool Exited() {
    if (pid_ <= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = 0;
    return true;
  }

  fs::path log_;
  pid_t pid_ = 0;
  int status_ = -1;
};

}  // namespace mochi::test
