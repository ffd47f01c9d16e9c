/*
 * Merges a guest account into a social one. The two records are fetched one after the other,
 * because each reply is read back from the same place on the server client. The merged record is
 * posted first; only its success marks the install as linked, resets the guest and sends the
 * scores level by level. A failed request before that point leaves the guest's server record as it
 * was.
 */
#include "online/guest_merge.h"

#include <fmt/format.h>

#include "kits/device/device.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "online/social_network.h"
#include "progress/game_data.h"
#include "shell/main_menu_panel.h"

namespace {

constexpr int kLastClearedLevel = 101;
constexpr const char* kResetValue = "00";

// Reads the latest reply, so call it inside the callback of the GetUserInfo it belongs to, before
// another request is sent.
std::optional<mServerDataList> fetchedRecord() {
  return mGameDate::ParserUserInfo(mServer::Instance().Get_Server_Get_Data());
}

// What either account has bought is the player's, on this device too.
void mergePurchases(const mServerDataList& guest, const mServerDataList& social, mServerDataList& merged) {
  const std::string guestGift = MGameDataInfo::Get_ParseUserData_newbieGfit(guest.user_data);
  const std::string socialGift = MGameDataInfo::Get_ParseUserData_newbieGfit(social.user_data);
  logError("合并数据:{}/{}", guestGift, socialGift);
  const bool giftBought = guestGift == "true" || socialGift == "true";
  MGameDataInfo::IsBuyNewbieGiftbag(giftBought);
  merged.user_data = MGameDataInfo::Write_User_data(giftBought ? "true" : "false", "");

  const bool adsRemoved = mGameDate::TryGetInt(guest.is_vip) > 0 || mGameDate::TryGetInt(social.is_vip) > 0;
  // The local flag is only ever raised here, while the gift flag above is written either way.
  if (adsRemoved) MGameDataInfo::IsRemoveAd(true);
  merged.is_vip = adsRemoved ? "1" : "0";
}

void mergeLevels(const mServerDataList& guest, const mServerDataList& social, mServerDataList& merged) {
  // Scores and stars are merged separately, so a level may take its score from one account and its
  // stars from the other.
  const LevelLists best = {mGameDate::RedozaDataServerID_LevelData(guest.unlockmusic, social.unlockmusic),
      mGameDate::RedozaDataServerID_LevelData(guest.unlockball, social.unlockball)};
  logError("关卡数据校验 {} {}", best.scores, best.stars);
  const LevelLists checked = withoutGaps(best);
  logError("检查后的关卡数据 {} {}", checked.scores, checked.stars);
  merged.unlockmusic = checked.scores;
  merged.unlockball = checked.stars;
}

mServerDataList merge(const mServerDataList& guest, const mServerDataList& social, const std::string& socialId) {
  mServerDataList merged;
  merged.user_id = socialId;
  merged.user_name = guest.user_name;
  merged.avatar = guest.avatar;
  // The richer balance wins and the two are not added: guest "120" and social "80" give "120". A
  // tie keeps the social text, and text that is no number counts as -1.
  merged.coin = mGameDate::TryGetInt(social.coin) < mGameDate::TryGetInt(guest.coin) ? guest.coin : social.coin;
  mergePurchases(guest, social, merged);
  mergeLevels(guest, social, merged);
  return merged;
}

void resetGuest(const std::string& guestId) {
  logWarning("数据合并完成后，重置游戏数据，且清除ServerID_IMEI相关的数据信息");
  mServerDataList blank;
  blank.user_id = guestId;
  blank.user_name = kits::device().name();
  blank.avatar = kDefaultAvatar;
  blank.coin = blank.unlockmusic = blank.unlockball = blank.is_vip = kResetValue;
  blank.user_data = MGameDataInfo::Write_User_data("", "");

  mServer& server = mServer::Instance();
  server.UpdateUserInfo(blank);
  server.SetTaskSystem_level(guestId, "0");
  // Both ends are included, so levels 1 to 101 are cleared.
  for (int level = 1; level <= kLastClearedLevel; ++level) server.CleanLevelScore(guestId, level);
}

void postScores(const mServerDataList& merged, const Action& action, const Action& failed) {
  logWarning("{} {}", merged.unlockmusic, merged.unlockball);
  const Action done = [action] {
    logWarning("更新游戏数据，应该重新加载数据");
    if (action) action();
  };
  const std::vector<int> scores = mGameDate::GetListFormString(merged.unlockmusic);
  for (int level = 0; level < std::ssize(scores); ++level) {
    // Only the request for the last entry carries the callbacks, so the outcome is reported once
    // and not for every level.
    const bool last = level + 1 == std::ssize(scores);
    mServer::Instance().AddLevelScore(
        merged.user_id, level, std::max(scores[level], 0), last ? done : Action(), last ? failed : Action());
  }
}

// The install counts as linked, and the guest is emptied, only once the server holds the merged record.
void postMerged(const mServerDataList& merged, const std::string& guestId, const Action& action, const Action& failed) {
  // Captures by value, since the reply arrives after postMerged has returned.
  const auto stored = [=] {
    mGameDate::GetServerID_Facebook(merged.user_id);
    mGameDate::GetLocalFacebbookState(true);
    resetGuest(guestId);
    postScores(merged, action, failed);
  };
  mServer::Instance().UpdateUserInfo(merged, stored, failed);
}

}  // namespace

void mGameDate::RedozaDataServerID(std::string guestId, std::string socialId, Action action, Action failed) {
  const auto withGuest = [=] {
    const std::optional<mServerDataList> guest = fetchedRecord();
    if (!guest) {
      if (failed) failed();
      return;
    }
    const auto withSocial = [=] {
      // Without a readable social record a blank one stands in, and the guest's progress carries
      // over. A missing guest record, by contrast, ends the chain above.
      const mServerDataList merged = merge(*guest, fetchedRecord().value_or(mServerDataList()), socialId);
      if (MainMenuPanel::instance) MainMenuPanel::instance->PanelSettings();
      postMerged(merged, guestId, action, failed);
    };
    mServer::Instance().GetUserInfo(socialId, withSocial, failed);
  };
  mServer::Instance().GetUserInfo(guestId, withGuest, failed);
}

// Takes the larger number level by level. "0,300,200" and "0,250,400,100" give "0,300,400,100":
// the tail that only one list has is kept. If one list is empty, the other comes back unchanged.
std::string mGameDate::RedozaDataServerID_LevelData(const std::string& guestList, const std::string& socialList) {
  if (guestList.empty()) return socialList;
  if (socialList.empty()) return guestList;

  std::vector<int> longer = GetListFormString(guestList);
  std::vector<int> shorter = GetListFormString(socialList);
  // After the swap, every index into the shorter list is also valid in the longer one, whichever
  // account it came from.
  if (longer.size() < shorter.size()) longer.swap(shorter);
  for (std::size_t level = 0; level < shorter.size(); ++level) longer[level] = std::max(longer[level], shorter[level]);
  return fmt::to_string(fmt::join(longer, ","));
}

LevelLists withoutGaps(const LevelLists& lists) {
  std::vector<std::string> scores = split(lists.scores, ',');
  std::vector<std::string> stars = split(lists.stars, ',');
  if (scores.size() < 2) return {"0,", "0,"};
  // The scores decide the length: surplus stars are dropped and missing ones become "0".
  stars.resize(scores.size(), "0");
  scores.front() = stars.front() = "0";

  bool cut = false;
  for (std::size_t level = 1; level < scores.size(); ++level) {
    const std::optional<int> score = parseInt(scores[level]);
    // Once set, the cut stays set. Scores "0,500,0,700" with stars "0,3,0,2" become "0,500,0,0"
    // and "0,3,0,0", because level 2 has neither. A zero score with one star does not cut, nor
    // does a score that is no number.
    cut = cut || (score && *score <= 0 && score == parseInt(stars[level]));
    if (cut) scores[level] = stars[level] = "0";
  }
  return {fmt::to_string(fmt::join(scores, ",")), fmt::to_string(fmt::join(stars, ","))};
}
