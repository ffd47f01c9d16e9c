/*
 * Answers three account requests from the accounts table: quick login, reading a record and
 * updating one. Login and reading both end in recordReply, which returns the stored row as a
 * record.
 */
#include <algorithm>
#include <array>
#include <random>

#include "standin/database.h"
#include "standin/wire.h"

namespace standin {
namespace {

constexpr std::size_t kUserIdDigits = 32;
// These names are joined into the SQL text, since a column name cannot be a bound parameter; the
// values are bound. Only names from this list may get there, and recordReply selects and reads
// them in this order.
constexpr std::array kWritableFields = {
    "user_name", "avatar", "coin", "unlockmusic", "unlockball", "is_vip", "user_data"};

// The id is the account's only credential, so it comes from the system's entropy and never from a seed.
std::string randomUserId() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device entropy;
  std::string id(kUserIdDigits, '0');
  for (char& digit : id) digit = kDigits[entropy() % kDigits.size()];
  return id;
}

Reply recordReply(Database& database, const std::string& userId) {
  std::string columns = "user_id";
  for (const std::string field : kWritableFields) columns += ", " + field;
  const auto rows = database.run("SELECT " + columns + " FROM accounts WHERE user_id = ?", {userId});
  if (rows.empty()) return failure("unknown user");

  Json record = blankRecord();
  record["user_id"] = userId;
  // Column 0 is user_id, so the fields start at 1: user_name is column 1 and user_data column 7.
  for (std::size_t column = 1; const char* field : kWritableFields) record[field] = rows.front()[column++];
  return success(record);
}

// An existing account keeps its name: the daily sign-in logs in again with a fresh random one.
Reply quickLogin(const Request& request, const Context& context) {
  const std::string& imei = request.text("imei");
  // An empty value would be shared by every device that sends none, and they would all get one
  // account.
  if (imei.empty()) throw Refusal(kBadRequest, "empty imei");
  context.database.run("INSERT INTO accounts (user_id, imei, user_name) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
      {randomUserId(), imei, request.text("user_name")});
  // The id is read back because on a conflict the new random one was not stored.
  const auto found = context.database.run("SELECT user_id FROM accounts WHERE imei = ?", {imei});
  return recordReply(context.database, found.at(0).at(0));
}

Reply readRecord(const Request& request, const Context& context) {
  return recordReply(context.database, request.text("aim_user_id"));
}

Reply updateRecord(const Request& request, const Context& context) {
  if (std::ranges::none_of(kWritableFields, [&](const char* field) { return request.has(field); })) {
    throw Refusal(kBadRequest, "nothing to update");
  }
  const std::string& userId = knownUser(request, context);
  for (const std::string field : kWritableFields) {
    // A field missing from the request keeps its stored value.
    if (!request.has(field)) continue;
    context.database.run("UPDATE accounts SET " + field + " = ? WHERE user_id = ?", {request.text(field), userId});
  }
  return success();
}

}  // namespace

Routes accountRoutes() {
  return {{"POST", "/user", quickLogin}, {"GET", "/user/msg", readRecord}, {"POST", "/userupdate", updateRecord}};
}

}  // namespace standin
