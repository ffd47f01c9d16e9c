/*
 * Chooses the picture for a ranking avatar and loads the part of a ranking around the player. An
 * avatar text names a built-in picture by number or a social one by id: avatarKey tells them
 * apart, and social pictures come from the local files of ImageManager. ownAvatar serves the
 * player and showAvatar the others, and both fall back to built-in picture 1.
 */
#include "online/ranking.h"

#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/server_client.h"
#include "online/social_network.h"

namespace {

constexpr int kWindowRows = 8;
constexpr int kOwnPlaceInWindow = 4;

int avatarKey(std::string_view avatar, bool IsPlayer) {
  const std::string rest = replaced(std::string(avatar), kAvatarPrefix, "");
  // Another player's social avatar becomes 1, and so does the player's own if only the bare marker
  // without an id is left.
  if (contains(rest, "FB_")) return IsPlayer && rest != "_FB_" ? kSocialAvatarNumber : 1;
  return parseInt(rest).value_or(1);
}

std::string socialIdOf(std::string_view avatar) { return replaced(std::string(avatar), kSocialAvatarPrefix, ""); }

}  // namespace

void mRanking::GetUserRankingInfo(int level, Action action) {
  mGameDate::GetRankingData(level, 1, [level, action] {
    const std::string userId = mServer::Instance().GetUserID();
    // The action does not run for a player without an id, but it does for one without a rank,
    // right after the probe.
    if (userId.empty()) return;
    if (const auto rank = parseInt(mGameDate::GetUserItemInfo(userId, mServer::userInfoList::rank))) {
      // The player comes fourth in the window: rank 10 skips 10 - 4 = 6 and loads 7 to 14. Ranks 1
      // to 4 skip nothing and load 1 to 8.
      mGameDate::GetRankingData(level, std::max(*rank, kOwnPlaceInWindow) - kOwnPlaceInWindow, kWindowRows, action);
    } else if (action) {
      action();
    }
  });
}

Picture mRanking::GetAvatarSprite(std::string_view avatar, bool IsPlayer) {
  int key = 1;
  if (contains(avatar, kAvatarPrefix)) {
    key = avatarKey(avatar, IsPlayer);
  } else if (IsPlayer && !avatar.empty()) {
    // For the player, a text without the prefix also resets the stored choice to the default item,
    // while picture 1 is shown.
    mGameDate::GetPlayerAvatar(kDefaultAvatarItem);
  }

  if (key >= 1 && key < kSocialAvatarNumber) return builtInAvatar(key);
  // Only the player may fill the entry of their own picture, whatever another player's avatar text says.
  if (!IsPlayer) return ImageManager::Instance().GetPicFormLocal(socialIdOf(avatar));
  // The first lookup settles the entry, even when it finds no file. After an empty result
  // ownAvatar tries the file under the account id.
  const auto [entry, isNew] = Dic_AvatarSprite.try_emplace(key);
  if (isNew) entry->second = ImageManager::Instance().GetPicFormLocal(socialIdOf(avatar));
  return entry->second;
}

Picture mRanking::builtInAvatar(int number) { return loadPicture(fmt::format("avatars/avatar_{}", number)); }

Picture mRanking::ownAvatar(std::string_view avatar) {
  if (Picture picture = GetAvatarSprite(avatar, true)) return picture;
  const Picture stored = ImageManager::Instance().GetPicFormLocal(mGameDate::GetFacebook_ID());
  return stored ? stored : builtInAvatar(1);
}

void mRanking::showAvatar(
    Component& host, Ref<Image> image, const std::string& avatar, std::function<bool()> stillWanted) {
  ImageManager& pictures = ImageManager::Instance();
  const bool social = contains(avatar, "FB_");
  const std::string id = socialIdOf(avatar);
  const Picture picture = social ? pictures.GetPicFormLocal(id) : GetAvatarSprite(avatar, false);
  image->picture = picture ? picture : builtInAvatar(1);
  if (picture || !social) return;

  host.startRoutine(pictures.IE_PicDownLoad(id, [=, &pictures] {
    // The download can outlast the image, hence the test of the captured reference.
    if (image && (!stillWanted || stillWanted())) image->picture = pictures.GetPicFormLocal(id);
  }));
}
