/*
 * Keeps the player's social login and profile in step between the social kit, the preferences and
 * a picture file. Init restores the stored profile or, if a stored field is missing, asks for it
 * again. Login ends in finishLogin, which needs an access token and then queries the profile. Each
 * readable reply goes through readProfile, which stores the fields and emits refreshAvatar, at
 * once or after a download.
 */
#include "online/fb_manager.h"

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "kits/social/social.h"
#include "online/social_network.h"
#include "services/file_tool.h"

namespace TalvernTools {
namespace {

constexpr const char* kLoggedInKey = "TalvernTools_facebookIsLoggedIn";
constexpr const char* kAvatarUrlKey = "TalvernTools_facebookAvatarUrl";

// restoreUserInfo and saveUserInfo both walk this table, so a field added here is loaded and
// stored alike. A new key also makes older records incomplete, which triggers one more profile
// query.
constexpr std::pair<const char*, std::string FBUserInfo::*> kStoredMembers[] = {
    {"TalvernTools_facebookID", &FBUserInfo::userId},
    {"TalvernTools_facebookName", &FBUserInfo::name},
    {"TalvernTools_facebookAvatarPath", &FBUserInfo::avatarPatch},
    {kAvatarUrlKey, &FBUserInfo::avatarUrl},
};

std::string pictureFolder() { return files::writableFolder().string() + "/avatar/"; }

}  // namespace

void FBManager::Init() {
  if (isInit) return;
  startSocialKit("Failed to Initialize the Facebook SDK", [](bool shown) { runtime::pause(!shown); });
  isInit = true;
  userInfo.avatarPatch = pictureFolder();
  std::error_code ignored;
  std::filesystem::create_directories(userInfo.avatarPatch, ignored);
  if (IsLoggedIn()) restoreUserInfo();
  logInfo("FacebookManager Init");
}

bool FBManager::IsLoggedIn() { return prefs::getString(kLoggedInKey) == "true"; }

void FBManager::Login(std::function<void(bool)> result) {
  // There is one slot, so a second Login replaces a callback that is still waiting.
  loginEven = std::move(result);
  if (IsLoggedIn()) {
    report(true);
  } else if (kits::social().accessToken()) {
    // A token from an earlier session skips the login dialog, but the flag and the profile still
    // have to be stored.
    finishLogin("");
  } else {
    kits::social().logIn(
        {"public_profile"}, whileAlive([this](const kits::Social::Result& login) { finishLogin(login.error); }));
  }
}

void FBManager::Logout() {
  prefs::setString(kLoggedInKey, "false");
  kits::social().logOut();
}

Picture FBManager::GetAvatarSp() const { return FileTool::GetSprite2dFromFile(userInfo.avatarPatch); }

void FBManager::restoreUserInfo() {
  bool complete = true;
  for (const auto& [key, member] : kStoredMembers) {
    userInfo.*member = prefs::getString(key);
    complete = complete && prefs::has(key);
  }
  if (complete) {
    refreshAvatar.emit();
  } else {
    queryProfile();
  }
}

void FBManager::saveUserInfo() const {
  for (const auto& [key, member] : kStoredMembers) {
    // Unchanged values are not written again.
    if (prefs::getString(key) != userInfo.*member) prefs::setString(key, userInfo.*member);
  }
}

void FBManager::finishLogin(const std::string& error) {
  const auto token = kits::social().accessToken();
  if (!token) {
    logInfo("login error{}", error);
    return report(false);
  }
  userInfo.userId = token->userId;
  prefs::setString(kLoggedInKey, "true");
  // The result waits for the query to be handled, and an unreadable reply still reports true.
  queryProfile([this] { report(true); });
}

void FBManager::report(bool loggedIn) {
  // The slot is emptied before the call, so the callback may start another Login, and a second
  // report does nothing.
  if (const auto callback = std::exchange(loginEven, {})) callback(loggedIn);
}

void FBManager::queryProfile(Action handled) {
  kits::social().query("me?fields=id,name,picture{url}", whileAlive([this, handled](const kits::Social::Result& reply) {
    readProfile(reply.text);
    if (handled) handled();
  }));
}

void FBManager::readProfile(const std::string& reply) {
  const std::optional<SocialProfile> profile = readSocialProfile(reply);
  if (!profile) return;

  const bool mayHavePicture = isSafeUserId(profile->id);
  userInfo.name = profile->name;
  userInfo.userId = profile->id;
  if (!profile->pictureUrl.empty()) userInfo.avatarUrl = profile->pictureUrl;
  userInfo.avatarPatch = mayHavePicture ? pictureFolder() + profile->id + ".bytes" : "";
  // This must be compared before saveUserInfo, which overwrites the stored URL; afterwards the two
  // would match and a changed picture would not be fetched.
  const bool sameUrl = userInfo.avatarUrl == prefs::getString(kAvatarUrlKey);
  saveUserInfo();

  std::error_code ignored;
  if (!mayHavePicture || (sameUrl && std::filesystem::exists(userInfo.avatarPatch, ignored))) {
    refreshAvatar.emit();
  } else {
    startRoutine(FileTool::DownLoadFile(userInfo.avatarUrl, userInfo.avatarPatch, [this] { refreshAvatar.emit(); }));
  }
}

}  // namespace TalvernTools
