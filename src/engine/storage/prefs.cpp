/*
 * Keeps typed values in memory and saves them in an SQLite table. Getters and setters touch only
 * the map; a real change also notes its key in changedKeys, and commit() writes just those keys in
 * one transaction. open() fills the map from a file, moving a damaged one out of the way first,
 * and close() makes a last commit before letting the database go.
 */
#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kTicksBetweenRetries = kTicksPerSecond;

std::map<std::string, Value, std::less<>> values;
// Erased keys are in here too: a key that is listed here but absent from values gets deleted from
// the table.
std::set<std::string, std::less<>> changedKeys;
Database database{nullptr, sqlite3_close};
// Tick of the latest failed commit, empty while saving works. It spaces the retries and keeps a
// lasting failure from filling the log.
std::optional<std::int64_t> failedAtTick;

template <class T>
const T* find(std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  // try_emplace was given a copy, so value is still whole here. Setting an equal value marks
  // nothing and costs no write. Int 1 and float 1 differ, as the variant compares the type too.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changedKeys.emplace(key);
}

bool run(const char* sql) { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
  // Null when the SQL does not compile, for instance because the table does not exist yet. Callers
  // test for that.
  return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& row, int column) {
  // SQLite gives a null pointer for an empty value, hence the check below. Taking the length from
  // SQLite keeps zero bytes inside a text.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(row.get(), column))) : std::string();
}

Value valueAt(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT: return float(sqlite3_column_double(row.get(), column));
    default: return textAt(row, column);
  }
}

// False only for damage. Any other trouble, a full disk say, leaves the file alone.
bool load(const fs::path& file) {
  sqlite3* opened = nullptr;
  sqlite3_open(file.c_str(), &opened);
  // Owned before any check, since SQLite usually hands out a handle even when opening fails. It
  // reads the file lazily, so damage first shows in the quick_check below.
  database.reset(opened);
  // Whatever was set before opening is dropped, pending changes included.
  values.clear();
  changedKeys.clear();

  const Statement check = prepare("PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    const int error = sqlite3_errcode(database.get());
    if (error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR) return false;
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), sqlite3_errmsg(database.get())));
  }
  if (textAt(check, 0) != "ok") return false;
  // An unfinished statement keeps its read transaction open, and the switch to write-ahead logging
  // further down would then fail. The same goes for the reset of rows.
  sqlite3_reset(check.get());

  // A new file has no table yet, so rows is null and the map stays empty.
  const Statement rows = prepare("SELECT key, value FROM prefs");
  while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) values[textAt(rows, 0)] = valueAt(rows, 1);
  if (rows) sqlite3_reset(rows.get());
  // With a write-ahead log a commit survives a kill without waiting for the disk.
  run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return true;
}

fs::path setAside(const fs::path& file) {
  fs::path aside;
  // Takes the first free number: with damaged-1 already there, the file becomes damaged-2.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  // The write-ahead log may hold commits that the main file lacks, so the side files move along
  // under matching names.
  for (const char* ending : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + ending)) fs::rename(file.string() + ending, aside.string() + ending);
  }
  return aside;
}

bool store(const std::string& key) {
  const auto entry = values.find(key);
  const Statement statement =
      prepare(entry == values.end() ? "DELETE FROM prefs WHERE key = ?1" : "REPLACE INTO prefs VALUES (?1, ?2)");
  if (!statement) return false;
  // SQLITE_STATIC means SQLite does not copy the bytes. Key and value stay untouched until the
  // statement is finalized on return.
  sqlite3_bind_text(statement.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
  // find() matches the stored type alone, so one of the three binds applies. For an erased key
  // none does, which suits the DELETE with its single parameter.
  if (const int* whole = find<int>(key)) sqlite3_bind_int(statement.get(), 2, *whole);
  if (const float* real = find<float>(key)) sqlite3_bind_double(statement.get(), 2, *real);
  if (const auto* text = find<std::string>(key))
    sqlite3_bind_text(statement.get(), 2, text->data(), int(text->size()), SQLITE_STATIC);
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
  const int* found = find<int>(key);
  return found ? *found : fallback;
}

float getFloat(std::string_view key, float fallback) {
  const float* found = find<float>(key);
  return found ? *found : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
  const std::string* found = find<std::string>(key);
  return found ? *found : std::string(fallback);
}

void setInt(std::string_view key, int value) { set(key, value); }
void setFloat(std::string_view key, float value) { set(key, value); }
void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool has(std::string_view key) { return values.contains(key); }

void erase(std::string_view key) {
  if (values.erase(std::string(key))) changedKeys.emplace(key);
}

std::optional<Value> value(std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<fs::path> open(const fs::path& file) {
  if (load(file)) return std::nullopt;
  // Renamed before it is closed, because closing would fold the write-ahead log into it.
  const fs::path aside = setAside(file);
  database.reset();
  load(file);
  return aside;
}

void commit() {
  if (changedKeys.empty() || !database) return;
  // At 60 ticks a second, a failure at tick 100 puts off the next attempt to tick 160.
  if (failedAtTick && tickCount() < *failedAtTick + kTicksBetweenRetries) return;

  // The value column has no type, so SQLite keeps integers, floats and texts as they were bound,
  // and valueAt() can tell them apart. The first key that fails stops the chain before COMMIT, and
  // changedKeys stays whole for the retry.
  if (run("BEGIN; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
      std::ranges::all_of(changedKeys, store) && run("COMMIT")) {
    changedKeys.clear();
    failedAtTick.reset();
    return;
  }
  // Logged before the rollback, which would replace SQLite's error message.
  if (!failedAtTick)
    logError("the preferences could not be saved and will be tried again: {}", sqlite3_errmsg(database.get()));
  failedAtTick = tickCount();
  // Ends the transaction left open, inside which the next BEGIN would fail.
  run("ROLLBACK");
}

void close() {
  // Lifts the wait between retries, so that the last commit is tried at once.
  failedAtTick.reset();
  commit();
  database.reset();
}

}  // namespace engine::prefs
