/*
 * Keeps the ranking rows of one level in a map that the views read through GetUserItemInfo. A row
 * is stored under its rank as text, and the player's own row also under their user id. Replies for
 * the same level add to the map, so rows from several requests stand side by side.
 * GetRankingDataFaile tells a callback whether the latest reply held rows to list.
 */
#include "online/game_date.h"
#include "online/server_client.h"

namespace {

constexpr int kProbeLimit = 1;

std::map<std::string, mServerDataList> Dic_RankingData;
std::optional<int> cachedLevel;

}  // namespace

void mGameDate::GetRankingData(int level, int limit, Action action) { GetRankingData(level, 0, limit, action); }

void mGameDate::GetRankingData(int level, int skip, int limit, Action action) {
  if (cachedLevel != level) Dic_RankingData.clear();
  cachedLevel = level;

  mServer& server = mServer::Instance();
  server.GetRankingData(server.GetUserID(), level, skip, limit, "0", [=, &server] {
    // A reply for a level that is no longer the cached one is dropped, and its action does not
    // run.
    if (cachedLevel != level) return;
    ParserRankingData(server.GetUserID(), server.Get_Server_Get_Data(), action, limit == kProbeLimit);
  });
}

void mGameDate::ParserRankingData(
    const std::string& userId, std::string_view reply, const Action& action, bool isProbe) {
  const auto rows = readRankingRows(reply);
  if (!rows) {
    logWarning("Ther is no data,please reapply.");
    return mServer::Instance().mLoading(mServer::Loading::LoadFaild);
  }

  // The server repeats a ranked caller's own row after the window, so that row alone is no list to show.
  const bool hasOwnRow = endsWithOwnRow(*rows, userId);
  // With the own row at the end, a single row means an empty list; without it, zero rows do.
  GetRankingDataFaile = rows->size() == (hasOwnRow ? 1 : 0);
  // The probe is where the caller's rank is learnt: without their row they have none.
  if (isProbe && !hasOwnRow) Dic_RankingData.erase(userId);
  if (GetRankingDataFaile) {
    logInfo("没有当前关卡数据");
    // An empty probe leaves the other rows in place, but an empty wider reply drops them all, the
    // player's own included.
    if (!isProbe) Dic_RankingData.clear();
  } else {
    logInfo("rankingListLength   ;;;{}", rows->size());
    for (const mServerDataList& row : *rows) {
      Dic_RankingData[row.rank] = row;
      if (row.user_id == userId) Dic_RankingData[userId] = row;
    }
  }
  // The action runs for an empty list too and has to look at GetRankingDataFaile itself. After an
  // unreadable reply it does not run.
  if (action) action();
}

std::string mGameDate::GetUserItemInfo(const std::string& key, std::string_view field) {
  const auto entry = Dic_RankingData.find(key);
  return entry == Dic_RankingData.end() ? "" : fieldOf(entry->second, field);
}

void mGameDate::CleanRankingDataDic() {
  logInfo("字典清楚");
  // cachedLevel stays, so a reply still on its way for that level fills the map again.
  Dic_RankingData.clear();
}

Picture mGameDate::Dic_User_avatar_Get(const std::string& userId) {
  const auto entry = Dic_User_avatar.find(userId);
  return entry == Dic_User_avatar.end() ? nullptr : entry->second;
}
