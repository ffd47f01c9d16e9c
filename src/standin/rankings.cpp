/*
 * Serves the per-level ranking and takes in new scores. Both queries of a read share kRankedRows,
 * which numbers all rows of a level before the outer query filters them, so a player's rank is the
 * same in either. Writes keep one row per level and user, whose arrival number settles ties.
 */
#include "standin/database.h"
#include "standin/wire.h"

namespace standin {
namespace {

// Of two equal scores, the one that was reached first ranks higher.
const std::string kRankedRows = R"(
  SELECT * FROM (
    SELECT row_number() OVER (ORDER BY point DESC, arrival) AS rank, user_id, user_name, avatar, point
    FROM scores JOIN accounts USING (user_id) WHERE level = ?))";
// Indexes into a result row; the order must match the inner SELECT of kRankedRows.
enum Column { kRank, kUserId, kName, kAvatar, kPoint };

Json rankingRow(const Database::Row& row, int level, const std::string& callerId) {
  Json record = blankRecord();
  // An id opens its account to whoever knows it, so the caller sees only their own.
  record["user_id"] = row[kUserId] == callerId ? callerId : "-";
  record["user_name"] = row[kName];
  record["rank"] = row[kRank];
  record["avatar"] = row[kAvatar];
  record["level"] = std::to_string(level);
  record["point"] = row[kPoint];
  return record;
}

// The caller's own row follows the window, even when the window already holds it: with limit 10,
// skip 0 and the caller in third place, 11 rows go out. A caller without a score adds none.
Reply readRanking(const Request& request, const Context& context) {
  const std::string& callerId = request.text("user_id");
  const int level = request.count("song_id");
  const auto window = context.database.run(
      kRankedRows + " ORDER BY rank LIMIT ? OFFSET ?", {level, request.count("limit"), request.count("skip")});
  const auto own = context.database.run(kRankedRows + " WHERE user_id = ?", {level, callerId});

  Json rows = Json::array();
  for (const auto& row : window) rows.push_back(rankingRow(row, level, callerId));
  for (const auto& row : own) rows.push_back(rankingRow(row, level, callerId));
  return success(rows);
}

Reply postScore(const Request& request, const Context& context) {
  const int level = request.count("song_id");
  const int point = request.count("point");
  const std::string& userId = knownUser(request, context);
  if (request.has("action") && request.text("action") == "1") {
    context.database.run("DELETE FROM scores WHERE level = ? AND user_id = ?", {level, userId});
  } else {
    // Only a higher score is written, so 0 is never stored and repeating 500 keeps its arrival.
    // Going from 500 to 600 replaces the row under a new arrival, which ranks it below anyone
    // already at 600.
    context.database.run(R"(
      REPLACE INTO scores (level, user_id, point) SELECT ?1, ?2, ?3
      WHERE ?3 > coalesce((SELECT point FROM scores WHERE level = ?1 AND user_id = ?2), 0))",
        {level, userId, point});
  }
  return success();
}

}  // namespace

Routes rankingRoutes() { return {{"GET", "/song/record", readRanking}, {"POST", "/song/record", postScore}}; }

}  // namespace standin
