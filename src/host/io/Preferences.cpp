#include "host/io/Preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>
#include <system_error>

#include "host/io/Files.h"
#include "host/os/Log.h"

namespace host {

namespace {
// Finalizes its statement on every way out of a scope; finalizing null does nothing, so a failed
// prepare needs no special case.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};
}  // namespace

Preferences::Preferences(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {
  std::string reason;
  OpenResult result = Open(&reason);
  if (result == OpenResult::NotAStore) {
    Close();
    if (!MoveAside(reason)) return;
    result = Open(&reason);
  }
  switch (result) {
    case OpenResult::Ok:
      return;
    case OpenResult::Busy:
      // Another program holds the store: nothing is moved and nothing written this run, so
      // every value it holds is still there next time.
      writable_ = false;
      sqlite3_busy_timeout(db_, 0);
      LogError("Preference store " + file_.string() + " is busy (" + reason +
               "); preferences are read where possible and not written this run");
      return;
    case OpenResult::CannotOpen:
      // A store in a folder (or a file) the app may not write, such as a read-only disk: every
      // answer it holds is still read, so nothing already asked is asked again.
      if (std::string readOnly; OpenReadOnly(&readOnly)) {
        writable_ = false;
        LogError("Preference store " + file_.string() + " cannot be written (" + reason +
                 "); it is read and nothing is written this run");
        return;
      }
      [[fallthrough]];
    case OpenResult::NotAStore:
      LogError("Preference store " + file_.string() + " cannot be opened (" + reason +
               "); preferences are not kept");
      Close();
      return;
  }
}

Preferences::~Preferences() {
  Close();
}

// Opens the file, sets up the table and proves that the later statements will work. On failure
// `reason` is filled and `db_` may still hold a handle, which the caller must close or decide to
// keep.
Preferences::OpenResult Preferences::Open(std::string* reason) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto fail = [&](int code) {
    *reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // The low byte is the primary result code: an extended code such as 517 (SQLITE_BUSY_SNAPSHOT)
    // reduces to 5, SQLITE_BUSY.
    switch (code & 0xFF) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return OpenResult::Busy;
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
      case SQLITE_ERROR:  // a foreign layout: no such column, no matching key constraint
        return OpenResult::NotAStore;
      default:
        return OpenResult::CannotOpen;
    }
  };
  int code =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    *reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // SQLite can hand back a handle even when opening fails, so `db_` may be set here and still
    // needs Close.
    return OpenResult::CannotOpen;
  }
  sqlite3_extended_result_codes(db_, 0);
  // Set before the first statement, so that the setup below also waits for another program's lock.
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  // The first statement reads the file's header: a file that is not a database fails here.
  code = sqlite3_exec(db_,
                      "PRAGMA journal_mode=WAL;"
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs "
                      "(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                      nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return fail(code);
  // Pages the header does not show: a store that passed the header but is damaged inside would
  // otherwise fail every later write as "malformed".
  {
    Statement check;
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (code != SQLITE_OK) return fail(code);
    // A sound store answers with the single row "ok"; otherwise the rows describe the damage, and
    // the first one becomes the reason.
    code = sqlite3_step(check.stmt);
    if (code != SQLITE_ROW) return fail(code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      *reason = std::string("damaged: ") + (verdict ? verdict : "no verdict");
      return OpenResult::NotAStore;
    }
  }
  // A table of the same name laid out otherwise fails to compile the statements used later.
  for (const char* sql : {"SELECT value FROM prefs WHERE key = ?1",
                          "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value"}) {
    // Prepared but never run: compiling alone checks the columns and the key constraint that ON
    // CONFLICT needs.
    Statement statement;
    code = sqlite3_prepare_v2(db_, sql, -1, &statement.stmt, nullptr);
    if (code != SQLITE_OK) return fail(code);
  }
  return OpenResult::Ok;
}

bool Preferences::OpenReadOnly(std::string* reason) {
  Close();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) {
    *reason = "no store";
    return false;
  }
  // A URI, so that the path is percent-encoded where SQLite reads a query or a fragment.
  std::string path;
  for (unsigned char c : file_.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      path += '%';
      path += kHex[c >> 4];
      path += kHex[c & 15];
    } else {
      path += static_cast<char>(c);
    }
  }
  // Read-only first; a store in write-ahead mode whose shared-memory file cannot be made in a
  // read-only folder is then read as it lies on disk (nothing can write it meanwhile).
  for (const char* options : {"?mode=ro", "?immutable=1"}) {
    const std::string uri = "file:" + path + options;
    int code = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 0);
      sqlite3_busy_timeout(db_, busyTimeoutMs_);
      Statement read;
      code = sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &read.stmt, nullptr);
      if (code == SQLITE_OK && sqlite3_step(read.stmt) == SQLITE_ROW) return true;
    }
    *reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Close();
  }
  return false;
}

// sqlite3_close refuses while a statement is still open, so statements must be finalized first.
// Clearing `db_` makes a second call harmless and tells Prepare that there is no store.
void Preferences::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// On true the store's path is free and `db_` is null, ready for another Open. On false the file is
// still in place and preferences stay closed for this run.
bool Preferences::MoveAside(const std::string& reason) {
  Close();
  auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::filesystem::path aside = file_;
  aside += ".broken-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    LogError("Preference store " + file_.string() + " is unreadable (" + reason +
             ") and could not be moved aside (" + ec.message() + "); preferences are not kept");
    return false;
  }
  // Its journals belong to it: they go along, so nothing of it is replayed into the fresh store.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
    // A journal that can't follow is deleted, because SQLite would look for it beside the new file
    // of the same name.
    if (ec) std::filesystem::remove(side, ec);
  }
  LogError("Preference store " + file_.string() + " is unreadable (" + reason + "); moved to " +
           aside.filename().string() + " and starting a fresh store");
  return true;
}

// The caller owns the statement and must finalize it. Null means that there is no store or that
// the query did not compile.
sqlite3_stmt* Preferences::Prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    // A busy store was reported once at opening.
    if (db_ && writable_) {
      LogError(std::string("Preference store query failed: ") + sqlite3_errmsg(db_));
    }
    return nullptr;
  }
  return stmt;
}

// On true the caller owns `*out`, which stands on the row; on false there is nothing to finalize.
// Types must match exactly: a value stored by SetInt reads as the fallback through GetFloat, since
// no number is converted. This works because the value column has no declared type, so SQLite
// keeps each value as it was bound.
bool Preferences::Read(const std::string& key, Type type, sqlite3_stmt** out) {
  sqlite3_stmt* stmt = Prepare("SELECT value FROM prefs WHERE key = ?1");
  if (!stmt) return false;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) != SQLITE_ROW) {
    sqlite3_finalize(stmt);
    return false;
  }
  int stored = sqlite3_column_type(stmt, 0);
  bool match = (type == Type::Int && stored == SQLITE_INTEGER) ||
               (type == Type::Float && stored == SQLITE_FLOAT) ||
               (type == Type::Text && stored == SQLITE_TEXT);
  if (!match) {
    sqlite3_finalize(stmt);
    return false;
  }
  *out = stmt;
  return true;
}

void Preferences::Write(const std::string& key, Type type, int i, double f, const std::string* s) {
  if (!writable_) return;
  Statement st{
      Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value")};
  if (!st.stmt) return;
  sqlite3_bind_text(st.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  switch (type) {
    case Type::Int:
      sqlite3_bind_int(st.stmt, 2, i);
      break;
    case Type::Float:
      sqlite3_bind_double(st.stmt, 2, f);
      break;
    case Type::Text:
      sqlite3_bind_text(st.stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      break;
  }
  if (sqlite3_step(st.stmt) != SQLITE_DONE) {
    LogError("Preference " + key + " was not stored: " + sqlite3_errmsg(db_));
    return;
  }
  Files::NoteWrite();
}

void Preferences::Exec(const char* sql, const std::string* key) {
  if (!writable_) return;
  Statement st{Prepare(sql)};
  if (!st.stmt) return;
  if (key) {
    sqlite3_bind_text(st.stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(st.stmt) != SQLITE_DONE) {
    LogError(std::string("Preference store update failed: ") + sqlite3_errmsg(db_));
    return;
  }
  Files::NoteWrite();
}

int Preferences::GetInt(const std::string& key, int fallback) {
  sqlite3_stmt* stmt = nullptr;
  if (!Read(key, Type::Int, &stmt)) return fallback;
  // Takes over the statement from Read, so it is finalized after the value has been read from it.
  Statement st{stmt};
  return static_cast<int>(sqlite3_column_int64(stmt, 0));
}

void Preferences::SetInt(const std::string& key, int value) {
  Write(key, Type::Int, value, 0.0, nullptr);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  sqlite3_stmt* stmt = nullptr;
  if (!Read(key, Type::Float, &stmt)) return fallback;
  Statement st{stmt};
  return static_cast<float>(sqlite3_column_double(stmt, 0));
}

void Preferences::SetFloat(const std::string& key, float value) {
  Write(key, Type::Float, 0, value, nullptr);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  sqlite3_stmt* stmt = nullptr;
  if (!Read(key, Type::Text, &stmt)) return fallback;
  Statement st{stmt};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  // The byte count is asked for after the text, when it is the length of that UTF-8 form. Using
  // it, rather than stopping at a zero byte, keeps texts that contain one whole.
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Write(key, Type::Text, 0, 0.0, &value);
}

// Looks at the key alone, so it can be true while a getter of another type still returns its
// fallback.
bool Preferences::HasKey(const std::string& key) {
  Statement st{Prepare("SELECT 1 FROM prefs WHERE key = ?1")};
  if (!st.stmt) return false;
  sqlite3_bind_text(st.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return sqlite3_step(st.stmt) == SQLITE_ROW;
}

void Preferences::DeleteKey(const std::string& key) {
  Exec("DELETE FROM prefs WHERE key = ?1", &key);
}

void Preferences::DeleteAll() {
  Exec("DELETE FROM prefs", nullptr);
}

}  // namespace host
