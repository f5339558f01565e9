// The desktop's folders, gallery, share sheet and links: what lands where on the user's disk and
// what is started to open a link.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "host/image/Texture.h"
#include "host/io/Files.h"
#include "host/media/Gallery.h"
#include "host/thread/FileWorker.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using host::GallerySaveResult;
using platform::desktop::DesktopGallery;

namespace {

/// Sets an environment variable for the life of the object (unset with nullopt).
class EnvVar {
 public:
  // The old value is copied into a string before the variable is changed, because the pointer
  // getenv returns need not survive setenv. Only the name's pointer is kept, so it must outlive
  // the object; the literals used here do.
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, which differs from restoring an empty
  // one. Several of these in one test are undone in reverse order.
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string Read(const fs::path& file) {
  return host::Files::ReadText(file).value_or("");
}

class DesktopServices : public ::testing::Test {
 protected:
  mochi::test::TestFolder folder{"desktop"};
};

TEST_F(DesktopServices, ThePicturesFolderFollowsTheUsersFolderSettings) {
  const fs::path home = folder / "home";
  EnvVar homeVar("HOME", home.string());
  // With XDG_CONFIG_HOME unset, the settings are looked for in .config under HOME, which points
  // into the test's folder and not at the user's own.
  EnvVar config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(platform::desktop::UserPicturesFolder(), home / "Pictures");  // no settings file

  fs::create_directories(home / ".config");
  const struct {
    std::string line;
    fs::path expected;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"relative/photos\"", home / "Pictures"},  // not a usable path
      {"# XDG_PICTURES_DIR=\"$HOME/Old\"", home / "Pictures"},
  };
  for (const auto& c : cases) {
    // The file is opened afresh and cut to nothing in each round, so only one pictures line is
    // there at a time. The stream is a temporary, closed at the end of this statement, so the text
    // is in the file before it is read.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << c.line << "\n";
    EXPECT_EQ(platform::desktop::UserPicturesFolder(), c.expected) << c.line;
  }
}

TEST_F(DesktopServices, PhotosGoIntoTheAlbumFolderAndNeverReplaceOneAnother) {
  platform::headless::HeadlessApp app;  // the log and the file writer
  DesktopGallery gallery(folder / "Pictures");
  const std::vector<std::uint8_t> first = {1, 2, 3}, second = {4, 5};
  ASSERT_EQ(gallery.SaveImage(first, "TalkingGallery", "TalkingPhoto_1.jpg"),
            GallerySaveResult::Saved);
  ASSERT_EQ(gallery.SaveImage(second, "TalkingGallery", "TalkingPhoto_1.jpg"),
            GallerySaveResult::Saved);
  const fs::path album = folder / "Pictures" / "TalkingGallery";
  EXPECT_EQ(Read(album / "TalkingPhoto_1.jpg"), std::string("\1\2\3"));
  // A taken name gets a number before its extension: the second save of TalkingPhoto_1.jpg becomes
  // (2) and the third, below, (3). The first file's bytes are checked after the second save, to
  // show they were left alone.
  EXPECT_EQ(Read(album / "TalkingPhoto_1 (2).jpg"), std::string("\4\5"));
  EXPECT_TRUE(
      app.engine.Console().Contains("photo saved to " + (album / "TalkingPhoto_1.jpg").string()));
  // Through the device interface the outcome is told before the call returns.
  std::optional<GallerySaveResult> told;
  // The cast picks the interface's form of SaveImage, which answers through a callback. told
  // starts empty and is read straight after the call, with no step of the app between.
  static_cast<host::GalleryDevice&>(gallery).SaveImage(
      app.engine, first, "TalkingGallery", "TalkingPhoto_1.jpg",
      [&](GallerySaveResult result) { told = result; });
  EXPECT_EQ(told, GallerySaveResult::Saved);
  EXPECT_EQ(Read(album / "TalkingPhoto_1 (3).jpg"), std::string("\1\2\3"));

  // Pictures folder that can't hold an album: nothing saved, and said so.
  std::ofstream(folder / "not-a-folder") << "x";
  DesktopGallery broken(folder / "not-a-folder");
  EXPECT_EQ(broken.SaveImage(first, "TalkingGallery", "a.jpg"), GallerySaveResult::Failed);
  EXPECT_TRUE(app.engine.Console().ContainsError("cannot make the album folder"));

  if (::geteuid() != 0) {  // root writes anywhere
    // Mode 0500 allows listing and entering the album but not writing, so the album exists and
    // only the save is refused, which must be told apart from Failed. Mode 0700 afterwards gives
    // the write access back.
    fs::create_directories(folder / "locked" / "TalkingGallery");
    ::chmod((folder / "locked" / "TalkingGallery").c_str(), 0500);
    DesktopGallery locked(folder / "locked");
    EXPECT_EQ(locked.SaveImage(first, "TalkingGallery", "a.jpg"),
              GallerySaveResult::PermissionDenied);
    ::chmod((folder / "locked" / "TalkingGallery").c_str(), 0700);
  }
}

TEST_F(DesktopServices, ASharedPictureIsWrittenBesideTheAlbumsAndTheShareEndsOnce) {
  platform::headless::HeadlessApp app;
  DesktopGallery gallery(folder / "Pictures");
  int ended = 0;
  gallery.ShareImage(app.engine, {0x89, 'P', 'N', 'G'}, [&] { ++ended; });
  gallery.ShareImage(app.engine, {0x89, 'P', 'N', 'G', 2}, [&] { ++ended; });
  // The writing is done on the file worker: wait until it is idle, then step the app, so that the
  // end callbacks have run before they are counted.
  app.engine.FileWorker().WaitIdle();
  app.Step();
  EXPECT_EQ(ended, 2);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(gallery.SharedFolder())) {
    EXPECT_EQ(entry.path().extension(), ".png");
    EXPECT_EQ(entry.path().filename().string().rfind("Mochi_", 0), 0u) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2);  // the second share within the same second gets a name of its own
  EXPECT_EQ(gallery.SharedFolder().parent_path(), folder / "Pictures");
  EXPECT_EQ(app.engine.Console().Count("picture ready to share at"), 2);

  // A shared folder that can't be made still ends the share.
  std::ofstream(folder / "file") << "x";
  DesktopGallery broken(folder / "file");
  broken.ShareImage(app.engine, {1}, [&] { ++ended; });
  app.engine.FileWorker().WaitIdle();
  app.Step();
  EXPECT_EQ(ended, 3);
  EXPECT_TRUE(app.engine.Console().ContainsError("could not write the picture"));
}

TEST_F(DesktopServices, AnAppIsInstalledWhenADesktopEntryNamesIt) {
  platform::headless::HeadlessApp app;  // a console for the refusals
  const fs::path user = folder / "user", system = folder / "system";
  fs::create_directories(user / "applications");
  fs::create_directories(system / "applications");
  // The identifier is the file name without .desktop. One entry lies in the user's folder and one
  // in the system's, so the folders of both variables have to be searched.
  std::ofstream(user / "applications" / "com.example.starpainter.desktop") << "[Desktop Entry]\n";
  std::ofstream(system / "applications" / "org.example.piano.desktop") << "[Desktop Entry]\n";
  fs::create_directories(folder / "secret.desktop");  // a folder, not an entry
  EnvVar data("XDG_DATA_HOME", user.string());
  EnvVar dirs("XDG_DATA_DIRS", "relative/ignored:" + system.string());
  using platform::desktop::IsDesktopAppInstalled;
  EXPECT_TRUE(IsDesktopAppInstalled("com.example.starpainter"));
  EXPECT_TRUE(IsDesktopAppInstalled("org.example.piano"));
  EXPECT_FALSE(IsDesktopAppInstalled("com.example.heartgarden"));
  for (const char* refused :
       {"../system/applications/org.example.piano", "a/b", "", "x y", "com.example-app"}) {
    EXPECT_FALSE(IsDesktopAppInstalled(refused)) << refused;
  }
  EXPECT_TRUE(app.engine.Console().ContainsError("Refused app identifier '../system"));
}

TEST_F(DesktopServices, OnlyWebLinksAreOpenedAndEachIsOneArgumentOfXdgOpen) {
  platform::headless::HeadlessApp app;
  // A stand-in xdg-open that writes each argument it was given on a line of its own.
  const fs::path bin = folder / "bin", record = folder / "opened.txt";
  fs::create_directories(bin);
  // One line per argument shows how the link was passed: a link split in two would give an extra
  // line.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                                  << record.string() << "'; done\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  EnvVar path("PATH", bin.string() + ":/usr/bin:/bin");

  // A shell reading this would run the touch and cut the link at & and ;. Passed as one argument
  // with no shell between, it arrives unchanged and the file pwned never appears.
  const std::string tricky =
      "https://example.org/a?b=1&c=$(touch " + (folder / "pwned").string() + ");d='x'";
  EXPECT_TRUE(platform::desktop::OpenLink("https://play.google.com/store/apps"));
  EXPECT_TRUE(platform::desktop::OpenLink(tricky));
  for (const char* refused :
       {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "https://a\nrm -rf ~", ""}) {
    EXPECT_FALSE(platform::desktop::OpenLink(refused)) << refused;
  }
  // The openers run as processes of their own, so the record is polled every 20 ms. This one
  // deadline of ten seconds also covers the collecting below.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string opened;
  while (std::chrono::steady_clock::now() < end) {
    opened = Read(record);
    if (std::count(opened.begin(), opened.end(), '\n') >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_NE(opened.find("https://play.google.com/store/apps\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find(tricky + "\n"), std::string::npos) << opened;
  EXPECT_FALSE(fs::exists(folder / "pwned"));
  EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 2);
  // Both openers end and are collected, leaving no zombie behind.
  std::size_t running = 2;
  // The assignment sits behind the time check, so if the deadline has already passed, running
  // keeps its last value, 2 at the start, and the final check fails rather than passing unproved.
  while (std::chrono::steady_clock::now() < end &&
         (running = platform::desktop::ReapLinkOpeners()) > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(running, 0u);
}

}  // namespace
