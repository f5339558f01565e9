/*
 * Reads, replaces and moves files, giving failures as a return value and an optional text.
 * WriteAtomic is the core: it fills a temporary file, flushes it, renames it over the target,
 * flushes the folder and then tells the write listener. Move tries a plain rename and falls back
 * on ReadBytes and WriteAtomic across devices. InterruptedWriteTarget recognises the temporary
 * names that WriteAtomic builds, so the two must change together.
 */
#include "host/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "host/io/UrlPath.h"

namespace host {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Must run right after the failed call, before another one can overwrite errno.
std::string Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is retried. On false, errno still holds the cause.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is sure to survive a power loss only once the folder holding the entry is flushed too.
// Failure is ignored, as the file is already in place by then.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path,
                                                          std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "can't open " + path.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) {
    SetError(error, "can't read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::string* error) {
  auto bytes = ReadBytes(path, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view text,
                        std::string* error) {
  return WriteAtomic(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        std::string* error) {
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  // An error here is not reported: if the folder is missing, mkstemp fails next and gives the
  // reason.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string temp = (folder / name).string();
  // mkstemp writes the name it chose back into `temp`. It creates the file for its owner alone,
  // hence the wider mode set below.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    SetError(error, Errno(("can't create a temporary file for " + path.string()).c_str()));
    return false;
  }
  ::fchmod(fd, 0644);
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  std::string reason = ok ? "" : Errno("write failed");
  // The data must reach the device before the rename, or a power loss could leave the final name
  // on an incomplete file.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    reason = Errno("flush failed");
  }
  // The descriptor is closed even after a failure, but the earlier reason is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = Errno("close failed");
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    reason = Errno("rename failed");
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, "can't write " + path.string() + ": " + reason);
    return false;
  }
  SyncFolder(folder);
  NoteWrite();
  return true;
}

std::string Files::InterruptedWriteTarget(std::string_view fileName) {
  // mkstemp replaces the six X's with letters and digits.
  constexpr std::string_view kMark = ".tmp-";
  constexpr std::size_t kRandom = 6;
  if (fileName.size() < 1 + 1 + kMark.size() + kRandom || fileName.front() != '.') return {};
  // Counted from the end, so a name that itself contains ".tmp-" is still cut in the right place.
  // ".save.json.tmp-aB3xY9" has 21 characters: the mark starts at 10, and characters 1 to 9 give
  // "save.json".
  const std::size_t mark = fileName.size() - kRandom - kMark.size();
  if (fileName.substr(mark, kMark.size()) != kMark) return {};
  for (char c : fileName.substr(mark + kMark.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
  }
  return std::string(fileName.substr(1, mark - 1));
}

namespace {
std::atomic<Files::WriteListener> writeListener{nullptr};
}  // namespace

void Files::SetWriteListener(WriteListener listener) {
  writeListener.store(listener);
}

void Files::NoteWrite() {
  // Loaded once, so the pointer tested is the one called even if another thread replaces it in
  // between.
  if (WriteListener listener = writeListener.load()) listener();
}

bool Files::Move(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string* error) {
  if (!Exists(from)) {
    SetError(error, "no file at " + from.string());
    return false;
  }
  std::error_code ec;
  if (!to.parent_path().empty()) std::filesystem::create_directories(to.parent_path(), ec);
  if (std::rename(from.c_str(), to.c_str()) == 0) {
    SyncFolder(to.parent_path());
    NoteWrite();
    return true;
  }
  if (errno != EXDEV) {
    SetError(error, Errno(("can't move " + from.string() + " to " + to.string()).c_str()));
    return false;
  }
  auto bytes = ReadBytes(from, error);
  if (!bytes || !WriteAtomic(to, *bytes, error)) return false;
  // WriteAtomic has already told the listener. If the source can't be removed the result is false
  // although `to` is complete, and both files exist.
  if (!std::filesystem::remove(from, ec)) {
    SetError(error, "copied " + from.string() + " but can't remove it: " + ec.message());
    return false;
  }
  return true;
}

bool Files::IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  if (name.find("..") != std::string_view::npos) return false;
  // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and
  // pass for control characters.
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

std::string Files::FileUrl(const std::filesystem::path& path) {
  return "file://" + EncodeUrlPath(path.string());
}

std::string Files::FileUrlOf(std::string_view path) {
  return "file:///" + EncodeUrlPath(path);
}

}  // namespace host
