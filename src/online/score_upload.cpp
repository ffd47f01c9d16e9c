#include <fmt/format.h>

#include "board/level_data.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "progress/game_data.h"

namespace {

using Field = mServer::userInfoList;

// What the server holds for one account: loaded by the first upload, and kept up to date by all of them.
struct ServerLists {
  std::string userId;
  std::vector<int> mLocal_Score_List;
  std::vector<int> mLocal_Star_List;
};

std::optional<ServerLists> serverLists;

// A new or reset account has a missing or short list.
std::vector<int> fullList(std::string_view text) {
  std::vector<int> list = mGameDate::GetListFormString(text);
  list.resize(std::max<std::size_t>(list.size(), LevelManage::Instance().GameMaxLevel + 1));
  for (int& entry : list) entry = std::max(entry, 0);
  return list;
}

void postList(const char* field, const std::vector<int>& list) {
  mServer::Instance().UpdateUserInfo(serverLists->userId, field, fmt::to_string(fmt::join(list, ",")));
}

void UpataLevelInfo(int level, int score, int StarNumber, bool IsPost) {
  if (int& best = serverLists->mLocal_Score_List.at(level); best < score) {
    if (level > 0) MGameDataInfo::SetScoreForLevel(level, score);
    best = score;
    mServer::Instance().AddLevelScore(serverLists->userId, level, score, [] { logInfo("刷新局部排行榜数据信息"); });
    if (IsPost) postList(Field::unlockmusic, serverLists->mLocal_Score_List);
  }
  if (int& stars = serverLists->mLocal_Star_List.at(level); stars < StarNumber) {
    if (level > 0) MGameDataInfo::SetStarForLvel(level, StarNumber);
    stars = StarNumber;
    if (IsPost) postList(Field::unlockball, serverLists->mLocal_Star_List);
  }
}

bool holdsListsOf(const std::string& userId) { return serverLists && serverLists->userId == userId; }

}  // namespace

void mGameDate::UpdateLevelScore(int level, int score, int StarNumber, bool IsPost, bool /*IsShowUpdateRanking*/) {
  const std::string userId = mServer::Instance().GetUserID();
  if (holdsListsOf(userId)) return UpataLevelInfo(level, score, StarNumber, IsPost);

  mServer::Instance().GetUserInfo(userId, [=] {
    const std::optional<mServerDataList> record = ParserUserInfo(mServer::Instance().Get_Server_Get_Data());
    if (!record) return;
    // An upload that overtook this one has made the lists newer than the reply.
    if (!holdsListsOf(userId)) serverLists = {userId, fullList(record->unlockmusic), fullList(record->unlockball)};
    UpataLevelInfo(level, score, StarNumber, IsPost);
  });
}
