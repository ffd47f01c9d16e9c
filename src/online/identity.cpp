/*
 * Holds who the player is in preferences, through overload pairs where the version without an
 * argument reads and the one with an argument writes. Name and avatar can change, and each change
 * is also sent to the server record. The account ids and the linked flag go through storeOnce, so
 * the first non-empty value stays.
 */
#include <cctype>

#include "common/settings.h"
#include "kits/device/device.h"
#include "online/avatar_items.h"
#include "online/game_date.h"
#include "online/identity_keys.h"
#include "online/server_client.h"
#include "online/social_network.h"

namespace {

constexpr const char* kNameKey = "mPlayerName";
constexpr const char* kAvatarKey = "PlayerLocalAvatar";
constexpr std::size_t kRandomNameLength = 6;

// Turns a menu item into the server's avatar text: "Item3" becomes the avatar prefix followed by
// 3. Whatever matches no numbered item counts as the social picture and carries the social user
// id.
std::string avatarTextOf(const std::string& item) {
  for (int number = 1; number < kSocialAvatarNumber; ++number) {
    if (item == fmt::format("Item{}", number)) return fmt::format("{}{}", kAvatarPrefix, number);
  }
  return fmt::format("{}{}", kSocialAvatarPrefix, mGameDate::GetFacebook_ID());
}

}  // namespace

void storeOnce(std::string_view key, std::string_view value) {
  // Storing an empty value leaves the key open for a later write.
  if (prefs::getString(key).empty()) prefs::setString(key, value);
}

std::string mGameDate::GetPlayerName() { return prefs::getString(kNameKey); }

void mGameDate::GetPlayerName(const std::string& name) {
  if (name.empty()) return;
  prefs::setString(kNameKey, name);
  logWarning("后台更新名字:{}", name);
  mServer::Instance().updateOwnRecord(mServer::userInfoList::user_name, name);
}

std::string mGameDate::GetPlayerAvatar() {
  // The first read also stores the default, so later reads find a value.
  if (prefs::getString(kAvatarKey).empty()) {
    logInfo("=======nullEmpytLocal");
    prefs::setString(kAvatarKey, kDefaultAvatarItem);
  }
  return prefs::getString(kAvatarKey);
}

void mGameDate::GetPlayerAvatar(const std::string& item) {
  prefs::setString(kAvatarKey, item);
  logWarning("上传新头像:{}", item);
  const std::string avatar = avatarTextOf(item);
  logInfo("上传头像：{}", avatar);
  mServer::Instance().updateOwnRecord(mServer::userInfoList::avatar, avatar);
  // Comes after the preference is written, so that listeners who read it back see the new item.
  AvatarInfo::Notify();
}

std::string mGameDate::GetPhoneIMEI() { return kits::device().uniqueId(); }

std::string mGameDate::GetPhoneIMEI_ID() { return prefs::getString(kGuestAccountKey); }

std::string mGameDate::GetPhoneName() {
  std::string name = kits::device().name();
  logInfo("设备名：{}", name);
  // These device names say nothing about the player, so a random one replaces them.
  if (contains(name, "Handheld") || name == "Desktop" || name == "<unknown>") name = Randomname();
  logInfo("最终名：{}", name);
  return name;
}

std::string mGameDate::Randomname() {
  constexpr std::string_view kLetters = "qwertyuiopasdfghjklzxcvbnm";
  std::string name(kRandomNameLength, ' ');
  for (char& letter : name) letter = kLetters[gameRandom().below(0, int(kLetters.size()))];
  name.front() = char(std::toupper(name.front()));
  return name;
}

std::string mGameDate::GetFacebook_ID() { return prefs::getString(kSocialUserKey); }

void mGameDate::GetFacebook_ID(const std::string& id) { storeOnce(kSocialUserKey, id); }

bool mGameDate::GetLocalFacebbookState() {
  const std::string state = prefs::getString(kLinkedKey);
  // Any stored text except "false" counts as linked.
  return !state.empty() && state != "false";
}

void mGameDate::GetLocalFacebbookState(bool linked) {
  // False is ignored, so a link cannot be undone through this setter.
  if (linked) storeOnce(kLinkedKey, "true");
}

std::string mGameDate::GetServerID_Facebook() {
  return hasSocialLogin() ? prefs::getString(kSocialAccountKey) : settings().testSocialAccountId;
}

void mGameDate::GetServerID_Facebook(const std::string& id) {
  // Without a social login the argument is ignored and the test account's id is stored, matching
  // what the getter returns.
  storeOnce(kSocialAccountKey, hasSocialLogin() ? id : settings().testSocialAccountId);
}
