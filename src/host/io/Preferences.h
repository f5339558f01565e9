#pragma once
// The key-value preference store: one SQLite file in the persistent data folder.
//
// Integers, floats and texts by key. A value is durable when its setter returns. A missing key,
// or a key holding another type, reads as the caller's default.
//
// Opening tells a broken store from a busy one. A file that is not a database, has corrupt pages
// or holds tables of another layout is moved aside (logged as an error) and a fresh store takes
// its place; if it cannot be moved, the log says so and the run goes on without a store. A store
// that another program holds locked is waited for (busyTimeoutMs), then used without writing for
// the rest of the run: it is read where the lock allows, and no value is lost. A store that
// cannot be written (a read-only folder or disk) is opened read-only: its values are read and
// nothing is written that run.

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class Preferences {
 public:
  /// How long opening waits, by default, for a store another program holds locked.
  static constexpr int kBusyTimeoutMs = 2000;

  /// Opens (or creates) the store at `file`, waiting up to `busyTimeoutMs` for another program's
  /// lock.
  explicit Preferences(std::filesystem::path file, int busyTimeoutMs = kBusyTimeoutMs);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(const std::string& key, int fallback = 0);
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float fallback = 0.0f);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& fallback = "");
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }
  /// False when no store could be opened at all; reads then give defaults and writes are lost.
  bool IsOpen() const { return db_ != nullptr; }
  /// False when the store was busy at opening: setters then change nothing.
  bool IsWritable() const { return db_ != nullptr && writable_; }

 private:
  enum class Type { Int, Float, Text };
  enum class OpenResult { Ok, Busy, NotAStore, CannotOpen };
  OpenResult Open(std::string* reason);
  /// Opens an existing store for reading only; false, with the reason, when it can't be read.
  bool OpenReadOnly(std::string* reason);
  void Close();
  /// Renames the store (and its journal files) out of the way. False, logged, when it can't.
  bool MoveAside(const std::string& reason);
  sqlite3_stmt* Prepare(const char* sql);
  /// Reads the raw value of `key` if it holds `type`.
  bool Read(const std::string& key, Type type, sqlite3_stmt** out);
  void Write(const std::string& key, Type type, int i, double f, const std::string* s);
  void Exec(const char* sql, const std::string* key);

  std::filesystem::path file_;
  int busyTimeoutMs_;
  sqlite3* db_ = nullptr;
  bool writable_ = true;
};

}  // namespace host
