/*
 * Stores and returns two progress numbers per account, each written by its own request and both
 * read back together.
 */
#include "standin/database.h"
#include "standin/wire.h"

namespace standin {
namespace {

// A column name can't be a bound parameter, so it is picked from two literals and never taken from
// the request. If both fields are sent, only get_start is stored; if neither is, count() refuses.
Reply writeTaskRecord(const Request& request, const Context& context) {
  const std::string field = request.has("get_start") ? "get_start" : "get_level";
  const int value = request.count(field);
  context.database.run("UPDATE accounts SET " + field + " = ? WHERE user_id = ?", {value, knownUser(request, context)});
  return success();
}

// Clients read the level by its position, as the third member and unquoted.
Reply readTaskRecord(const Request& request, const Context& context) {
  const auto rows =
      context.database.run("SELECT get_start, get_level FROM accounts WHERE user_id = ?", {request.text("user_id")});
  // An unknown user reads as 0 for both, not as an error.
  const auto column = [&](std::size_t index) { return rows.empty() ? 0 : std::stoi(rows.front()[index]); };
  return result({{"id", 1}, {"get_start", column(0)}, {"get_level", column(1)}});
}

}  // namespace

Routes taskRoutes() { return {{"POST", "/sign/record", writeTaskRecord}, {"GET", "/sign/get_record", readTaskRecord}}; }

}  // namespace standin
