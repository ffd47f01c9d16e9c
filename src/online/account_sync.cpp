/*
 * Fetches the player's server record, merges it with the device's data and sends merged values
 * back. UpdateGameData goes through fetchAccount, which logs in as a guest when there is no user
 * id and otherwise asks for the known user; both ways end in UpdateLocalData. Each field has its
 * own rule: coins and ad removal depend on whether a local change is still unsent, levels keep the
 * higher value, and the device's avatar and name win.
 */
#include "online/game_date.h"
#include "online/identity_keys.h"
#include "online/server_client.h"
#include "online/social_network.h"
#include "online/unsent_changes.h"
#include "progress/game_data.h"
#include "services/sdk_facade.h"

namespace {

using Field = mServer::userInfoList;

constexpr double kSecondsBetweenFetches = 2 * 60;

void mergeCoins(int serverCoins, bool afterLink) {
  // Without an unsent change the server's coins count. With one, 120 on the device against 300 on
  // the server stays 120 at start-up but becomes 300 after a link.
  if (!unsentChanges::coinsMarked()) return MGameDataInfo::GetGem(serverCoins);
  // Writing the coins posts them again. A linked account may have brought more than the device has.
  const int localCoins = MGameDataInfo::GetGem();
  MGameDataInfo::GetGem(afterLink ? std::max(localCoins, serverCoins) : localCoins);
}

void mergeAdRemoval(bool removedOnServer) {
  // While a local removal is unsent the server's value is ignored, or an old record could bring
  // the ads back.
  if (unsentChanges::adRemovalMarked()) {
    mServer::Instance().updateOwnRecord(Field::is_vip, "1");
  } else {
    MGameDataInfo::IsRemoveAd(removedOnServer);
  }
}

// Raises each local entry to the server's, and tells `store` of those that rose.
void raiseTo(std::vector<int>& local, std::string_view serverList, void (*store)(int level, int value)) {
  const std::vector<int> remote = mGameDate::GetListFormString(serverList);
  // Only the levels both lists have are compared: {3, 0, 5} against {1, 2} becomes {3, 2, 5}, and
  // store is called once, for level 1.
  for (std::size_t level = 0; level < std::min(local.size(), remote.size()); ++level) {
    if (remote[level] <= local[level]) continue;
    local[level] = remote[level];
    store(int(level), remote[level]);
  }
}

void UpdateLevelScoreData(const std::string& unlockmusic) {
  logWarning("LevelsScore:{}", unlockmusic);
  if (unlockmusic.empty()) {
    logInfo("服务器没有该项数据");
    // An empty list marks a first visit only if no social account is stored. Either way the
    // device's own scores are still posted below.
    if (prefs::getString(kSocialAccountKey).empty()) OurSDKManager::SDKManager::Instance().IsFristEnterGame = true;
  } else {
    logInfo("本地服务器关卡数据同步...");
  }
  std::vector<int>& scores = MGameDataInfo::GetLevelDataList(false);
  raiseTo(scores, unlockmusic, MGameDataInfo::SetScoreForLevel);

  mServer& server = mServer::Instance();
  server.updateOwnRecord(Field::unlockmusic, MGameDataInfo::Get_Level_Data(false));
  // Walks the list that raiseTo has just raised, so the best score of either side is sent for each
  // level.
  for (int level = 0; const int score : scores) server.AddLevelScore(server.GetUserID(), level++, score);
}

void UpdateLevelStartData(const std::string& unlockball) {
  raiseTo(MGameDataInfo::GetLevelDataList(true), unlockball, [](int level, int stars) {
    // Entry 0 is raised in the list but not passed on to be stored as a level's stars.
    if (level > 0) MGameDataInfo::SetStarForLvel(level, stars);
  });
  mServer::Instance().updateOwnRecord(Field::unlockball, MGameDataInfo::Get_Level_Data(true));
}

// The device's choice of avatar wins.
void CheckPlayerAvatar(const std::string& serverAvatar) {
  const std::string item = mGameDate::GetPlayerAvatar();
  // The two sides put different prefixes before the same number, so both are stripped before
  // comparing, and an equal avatar causes no write.
  if (replaced(item, "Item", "") != replaced(serverAvatar, kAvatarPrefix, "")) mGameDate::GetPlayerAvatar(item);
}

// So does its name, once it has one.
void checkPlayerName(const std::string& serverName) {
  const std::string name = mGameDate::GetPlayerName();
  if (name != serverName) mGameDate::GetPlayerName(name.empty() ? serverName : name);
}

}  // namespace

void mGameDate::UpdateGameData(Action callback) { fetchAccount(Sync::StartUp, std::move(callback), {}); }

void mGameDate::fetchAccount(Sync kind, Action callback, Action failed) {
  // Cleared before each fetch, so that a true value afterwards comes from the merge of this fetch.
  OurSDKManager::SDKManager::Instance().IsFristEnterGame = false;
  logInfo("UpdateGameData");
  const auto merge = [=] {
    // An empty action is skipped, as with UpdateGameData, which passes none for failure. The
    // lambda holds copies, because the reply can arrive after this call has returned.
    if (const Action& next = UpdateLocalData(kind) ? callback : failed) next();
  };

  mServer& server = mServer::Instance();
  logInfo("{}", prefs::getString(kSocialAccountKey).empty() ? "It is not login Facebook" : "it had logon Faceook");
  if (server.GetUserID().empty()) {
    logInfo("It is the frist open the game.And we enter the game as tourists.");
    return server.QuickLogin(GetPhoneIMEI(), GetPhoneName(), merge, failed);
  }
  if (server.GetUserID() == GetPhoneIMEI_ID()) logInfo("It is not the frist open the game,and local data has IMEI_ID.");
  server.GetUserInfo(server.GetUserID(), merge, failed);
}

bool mGameDate::UpdateLocalData(Sync kind) {
  logInfo("登陆成功");
  const std::optional<mServerDataList> record = ParserUserInfo(mServer::Instance().Get_Server_Get_Data());
  if (!record) {
    // Leaves before anything local is touched, and the caller then runs its failure action.
    logInfo("请求数据为空");
    return false;
  }
  storeOnce(kGuestAccountKey, record->user_id);
  mergeCoins(TryGetInt(record->coin), kind == Sync::AfterLink);
  mergeAdRemoval(TryGetInt(record->is_vip) > 0);
  MGameDataInfo::Parse_User_data(record->user_data);
  logWarning("{}/vip:{}", record->coin, record->is_vip);

  // Levels may have been won since the lists were built.
  MGameDataInfo::RefreshLevelDataLists();
  UpdateLevelScoreData(record->unlockmusic);
  UpdateLevelStartData(record->unlockball);
  CheckPlayerAvatar(record->avatar);
  checkPlayerName(record->user_name);
  return true;
}

bool mGameDate::CanGetDataFormServer() {
  static std::optional<DateTime> lastAllowed;
  const DateTime now = DateTime::now();
  // A refused call does not move the time, so frequent callers still get through: allowed at 0
  // seconds, refused at 100, allowed at 120.
  if (lastAllowed && now.secondsSince(*lastAllowed) < kSecondsBetweenFetches) return false;
  lastAllowed = now;
  return true;
}
