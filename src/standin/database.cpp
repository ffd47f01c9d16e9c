/*
 * Opens the SQLite file, builds its tables and runs SQL against it. The constructor goes through
 * open(), which stores the handle and applies the schema; run() then prepares one statement, binds
 * its values, steps it and copies each row out as text. SQLite errors leave as std::runtime_error.
 */
#include "standin/database.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace standin {
namespace {

// A write-ahead log without a sync per commit keeps the start-up burst of posts cheap, and still survives a kill.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (
    user_id TEXT PRIMARY KEY, imei TEXT NOT NULL UNIQUE, user_name TEXT NOT NULL,
    avatar TEXT NOT NULL DEFAULT 'LocalAvatar1', coin TEXT NOT NULL DEFAULT '',
    unlockmusic TEXT NOT NULL DEFAULT '', unlockball TEXT NOT NULL DEFAULT '',
    is_vip TEXT NOT NULL DEFAULT '', user_data TEXT NOT NULL DEFAULT '',
    get_start INTEGER NOT NULL DEFAULT 0, get_level INTEGER NOT NULL DEFAULT 0,
    last_reward INTEGER NOT NULL DEFAULT 0, last_time INTEGER, last_time_before INTEGER);
  CREATE TABLE IF NOT EXISTS scores (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT, level INTEGER NOT NULL, user_id TEXT NOT NULL, point INTEGER NOT NULL,
    UNIQUE (level, user_id));
  COMMIT;
)";

// The null last argument tells SQLite not to copy the text, so the viewed characters must outlive
// the statement. An empty view may hold a null pointer, which would be bound as NULL and refused
// by a NOT NULL column; the literal keeps it an empty string.
void bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    sqlite3_bind_text(statement, position, text->empty() ? "" : text->data(), static_cast<int>(text->size()), nullptr);
  } else {
    sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
  }
}

Database::Row readRow(sqlite3_stmt* statement) {
  Database::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
  for (int column = 0; std::string & cell : row) {
    // A NULL column leaves its cell empty, so callers can't tell it from an empty string. Integers
    // arrive as decimal text.
    if (const unsigned char* text = sqlite3_column_text(statement, column)) {
      cell.assign(text, text + sqlite3_column_bytes(statement, column));
    }
    ++column;
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  std::filesystem::create_directories(file.parent_path());
  int result = open(file);
  // SQLite reads the file lazily, so damage may show only once the schema runs. The handle is
  // closed before the rename, and the second open() creates a new file. Other errors leave the
  // file where it is and throw below.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    connection_.reset();
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::filesystem::rename(file, file.string() + ".damaged-" + std::to_string(stamp));
    result = open(file);
  }
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

int Database::open(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands out a handle even when opening fails, so it is stored before the result
  // is checked and gets closed either way.
  connection_.reset(connection);
  return result == SQLITE_OK ? sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) : result;
}

std::vector<Database::Row> Database::run(const std::string& statement, std::initializer_list<Value> parameters) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
  }
  // Finalizes the statement on a throw as well, after the message has been copied into the
  // exception.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  for (int position = 1; const Value& value : parameters) bind(prepared, position++, value);

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
  if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
  return rows;
}

}  // namespace standin
