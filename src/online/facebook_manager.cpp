/*
 * Runs the social login as a chain of callbacks: Facebook_Login keeps the caller's continuation,
 * onLogin asks for the profile, and onProfile stores it, refreshes the avatar views and runs the
 * continuation. The handlers capture this, which works because the one instance is a function
 * static and stays until the program ends.
 */
#include "online/facebook_manager.h"

#include "engine/core/runtime.h"
#include "online/avatar_items.h"
#include "online/game_date.h"
#include "online/social_network.h"
#include "services/analytics_facade.h"
#include "shell/function_manager.h"

using Result = kits::Social::Result;

mFacebookManager::mFacebookManager() {
  startSocialKit("Falied to Initialize the Facecbook SDK", [](bool shown) {
    if (shown) runtime::pause(false);
  });
}

mFacebookManager& mFacebookManager::Instance() {
  static mFacebookManager instance;
  return instance;
}

void mFacebookManager::Userinfo_addData(const std::string& key, const std::string& value) {
  Userinfo.try_emplace(key, value);
}

void mFacebookManager::Facebook_Login(Action continuation) {
  // With a token already held, the continuation is neither kept nor run.
  if (kits::social().accessToken()) return logInfo("you have logined.");
  EampAction = std::move(continuation);
  kits::social().logIn({"public_profile", "email"}, [this](const Result& result) { onLogin(result); });
  MUmengManage::Instance().Umeng_LoginFacebook();
}

void mFacebookManager::onLogin(const Result& result) {
  if (result.cancelled) {
    logWarning("Login failure:{}", result.error);
  } else {
    logWarning("Login successfully");
    kits::social().query("/me?fields=id,name,picture", [this](const Result& reply) { onProfile(reply); });
  }

  // The token decides here, not the result. The profile query above goes on by itself.
  const auto token = kits::social().accessToken();
  if (!token) return logInfo("User cancelled login");
  logInfo("{}", token->userId);
  for (const std::string& permission : token->permissions) logInfo("{}", permission);
}

void mFacebookManager::onProfile(const Result& reply) {
  const std::optional<SocialProfile> profile = readSocialProfile(reply.text);
  // Leaves before the login flag or the stored id has changed.
  if (reply.cancelled || !profile) return logWarning("Get user name and id failuer.");

  Userinfo_addData("user_name", profile->name);
  Userinfo_addData("user_id", profile->id);
  IsLogon = true;
  // Must come before the refresh, because UpdateAvatarLogic reads this id and locks the social
  // avatar when it is empty.
  mGameDate::GetFacebook_ID(profile->id);
  refreshAvatarViews(AvatarInform::Notif, "报错：AvatarInform.Notif()");
  chooseSocialAvatar();

  // Emptied before it is called, so it runs once and may itself set a new one by starting another
  // login.
  if (const Action continuation = std::exchange(EampAction, {})) {
    continuation();
    mFunctionManager::Instance().ManualUpdateUseName(profile->name);
  }
}

void mFacebookManager::Facebook_LogOut() {
  kits::social().logOut();
  IsLogon = false;
}

void mFacebookManager::Share(const std::string& url, const std::string& titel, const std::string& description,
    const std::string& ImageUrl) const {
  kits::social().shareLink({url, titel, description, ImageUrl}, [](const Result& result) {
    logInfo("Sharing {}", result.cancelled || !result.error.empty() ? "failed: " + result.error : "succeeded");
  });
}
