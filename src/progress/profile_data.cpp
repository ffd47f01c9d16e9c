/*
 * Keeps the unlocked avatar numbers in the preferences, one key per number, and a list in memory
 * that is filled from them when first needed. Scrolling turns an index into an item name and
 * stores it in ClickItemName, which is the name handed on when an avatar is chosen. Login state
 * shifts the indexes, because the social picture then stands first. ClealmContentChis empties both
 * lists, so the next use builds them afresh.
 */
#include "progress/profile_data.h"

#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/profile_panel.h"

namespace {

constexpr int kBuiltInAvatars = 5;
constexpr int kSocialAvatar = 6;
constexpr int kHighestAvatar = 9;
constexpr std::string_view kItemPrefix = "Item";
constexpr float kLockedOpacity = 0.5f;

std::string unlockKey(int number) { return fmt::format("UnlockAvatar:{}", number); }

// "Item7" gives 7; a name with no number after the prefix counts as 1.
int numberOf(const std::string& itemName) { return parseInt(replaced(itemName, kItemPrefix, "")).value_or(1); }

bool loggedIn() { return mGameDate::GetLocalFacebbookState(); }

Ref<Object> itemHolder() { return findObject("UIManage/Menu_Profile(Clone)/Image/Panel/Avatar_FScroll/Conent"); }

void showChosen(const Object& item, bool chosen) {
  item.at("Avatar/Image")->active(chosen);
  item.at<Image>("AvatarBG")->picture = item.getInParents<mMenu_Profile>()->GetFrameSprite(!chosen);
}

}  // namespace

// A filled list is kept as it is, so freeAvatars matters only on the first call after a clear.
// Free avatars are written first and then read back like earned ones: with 5, the numbers 1 to 5
// are stored, and 6 to 9 join only if their key already holds something.
void ProfileData::loadUnlocks(int freeAvatars) {
  if (!UnlockInfo.empty()) return;
  for (int number = 1; number <= kHighestAvatar; ++number) {
    if (number <= freeAvatars) prefs::setString(unlockKey(number), std::to_string(number));
    if (std::string stored = prefs::getString(unlockKey(number)); !stored.empty()) UnlockInfo.push_back(stored);
  }
}

bool ProfileData::GetAvatarUnlockInfo(int number) {
  loadUnlocks(loggedIn() ? kSocialAvatar : kBuiltInAvatars);
  return std::ranges::count(UnlockInfo, std::to_string(number)) > 0;
}

void ProfileData::AddAvatarUnlockInfo(int number) {
  // An empty list is built with the built-in count here, so that the question below does not
  // itself grant number 6 to a logged-in player.
  loadUnlocks(kBuiltInAvatars);
  if (GetAvatarUnlockInfo(number)) return logWarning("原逻辑已经拥有该头像信息");
  prefs::setString(unlockKey(number), std::to_string(number));
  UnlockInfo.push_back(std::to_string(number));
}

void ProfileData::Remove(int number) {
  if (std::erase(UnlockInfo, std::to_string(number)) == 0) return logWarning("没有该头像信息");
  prefs::erase(unlockKey(number));
}

// A logged-in player's own picture stands first; a guest has no such item.
void ProfileData::CheckClickItem(int itemid) {
  if (mContentChis.empty()) mContentChis = itemHolder()->children();
  // Items that were removed or moved to another parent are dropped before counting, or the index
  // would point at the wrong neighbour.
  std::erase_if(mContentChis, [holder = itemHolder()](Ref<Object> item) { return !item || item->parent() != holder; });
  for (int index = 0; const Ref<Object>& item : mContentChis) item->at("AvatarBG0")->active(index++ == itemid);

  // Index 2 is Item3 for a guest. Logged in, index 0 is Item6, the social picture, and index 2 is
  // Item2, since that picture pushes the others one place on.
  const int number = !loggedIn() ? itemid + 1 : itemid == 0 ? kSocialAvatar : itemid;
  ClickItemName = fmt::format("{}{}", kItemPrefix, number);
}

// Turns the mapping of CheckClickItem round: Item3 is index 2 for a guest and 3 when logged in,
// where Item6 and higher give 0.
int ProfileData::GetPlayerAvatar() {
  const int number = numberOf(mGameDate::GetPlayerAvatar());
  if (!loggedIn()) return number - 1;
  return number < kSocialAvatar ? number : 0;
}

void ProfileData::UnlockAvatar(Ref<Object> item) {
  showChosen(*item, item->name() == mGameDate::GetPlayerAvatar());
  const bool unlocked = GetAvatarUnlockInfo(numberOf(item->name()));
  item->at<Image>("Avatar")->color = kWhite.withAlpha(unlocked ? 1 : kLockedOpacity);
  item->at("Avatar/AvatarUnlockImage")->active(!unlocked);
  if (!unlocked) logInfo("未解锁");
}

void ProfileData::UnlockAvatar(const std::string& itemname) {
  const Ref<Object> holder = itemHolder();
  if (!holder) return;
  if (const int number = numberOf(itemname); !GetAvatarUnlockInfo(number)) {
    logInfo("未解锁：{}", itemname);
    // A locked avatar ends the call here, except the social one, which is unlocked by being
    // chosen.
    if (number != kSocialAvatar) return;
    AddAvatarUnlockInfo(kSocialAvatar);
  }
  for (const Ref<Object>& item : holder->children()) showChosen(*item, item->name() == itemname);
  if (holder->find(itemname)) mGameDate::GetPlayerAvatar(ClickItemName);
}

void ProfileData::ClealmContentChis() {
  mContentChis.clear();
  UnlockInfo.clear();
}
