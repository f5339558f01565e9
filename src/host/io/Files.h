#pragma once
// Files of the app, in its persistent data folder (writable, survives restarts) and its read-only
// data folder (the bundled assets): Engine::Platform() names both. Every call logs nothing itself;
// failures come back as false or an empty value with the reason in `error` when one is given.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Files {
 public:
  /// True when a regular file exists at `path`.
  static bool Exists(const std::filesystem::path& path);
  static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                             std::string* error = nullptr);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                            std::string* error = nullptr);

  /// Replaces (or creates) the file at `path` atomically: the bytes go to a temporary file in the
  /// same folder, are flushed to the device, and the temporary file is renamed over `path`. A
  /// crash or a failure midway leaves the old file (or none) in place, never a partial one.
  /// Safe to call from the file-writer worker.
  static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          std::string* error = nullptr);
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                          std::string* error = nullptr);

  /// The name of the file that WriteAtomic was writing when `fileName` is one of its temporary
  /// files (".<name>.tmp-XXXXXX"), left behind when the process died midway; empty otherwise.
  static std::string InterruptedWriteTarget(std::string_view fileName);

  /// Moves a file, replacing any file at `to`. Across devices it is copied atomically to `to`
  /// first and the source removed afterwards, so `to` is never partial.
  static bool Move(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::string* error = nullptr);

  /// Called after each write that completed in the app's folders, from whatever thread wrote: a
  /// platform whose persistent folder lives in memory until it is saved (a browser page's) saves
  /// it then. One listener for the process; null for none.
  using WriteListener = void (*)();
  static void SetWriteListener(WriteListener listener);
  /// Tells the listener of a completed write. WriteAtomic and Move call it; so do the writers
  /// that go around them (the preferences' database, the appended analytics file).
  static void NoteWrite();

  /// A name that names a file in one folder: not empty, at most 128 bytes, no separator, no
  /// "..", no control character.
  static bool IsPlainFileName(std::string_view name);

  /// The "file://" address of an absolute path, with characters that would end or change an
  /// address (space, '%', '#', '?', control characters...) percent-encoded.
  static std::string FileUrl(const std::filesystem::path& path);
  /// "file:///" followed directly by `path` (encoded as FileUrl does); an absolute path thus gives
  /// "file:////...", which names the same file.
  static std::string FileUrlOf(std::string_view path);
};

}  // namespace host
