/*
 * Links the phone's guest account to a social account and then reloads the account data.
 * FacebookLogic signs the player in, or adopts a test identity where there is no social login;
 * linkAndReload then runs LoginFacebook_UpdateServer and, on success, fetchAccount. Success and
 * failure actions are handed down this chain, and linkUnderWay admits one link at a time, so every
 * way out of a started link has to clear it.
 */
#include "online/avatar_items.h"
#include "online/facebook_manager.h"
#include "online/fb_manager.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "online/social_network.h"
#include "shell/function_manager.h"
#include "shell/loading_page.h"
#include "shell/loading_panel.h"
#include "shell/ui_manager.h"

namespace {

using LoadType = loadingPanel::LoadpanelType;
using TalvernTools::FBManager;

bool linkUnderWay = false;

bool onStartScreen() { return scenes::activeName() == "loading"; }

void pressPlay() { findObject<loadingPage>("Canvas_load")->clickPlay(); }

void showLoadingPanel(LoadType type) {
  loadingPanel::NextLoadType = type;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
}

// The player gets back to the map however the link ends.
void releaseLoadingPanel() {
  if (loadingPanel::NextLoadType == LoadType::facebook) loadingPanel::IsAllowSkipMap = true;
}

void adoptSocialIdentity(const TalvernTools::FBUserInfo& user) {
  mFacebookManager::Instance().GetLoginStatue(true);
  // Must be set before linkAndReload runs, which reads it back to check both ids and to log in.
  mGameDate::GetFacebook_ID(user.userId);
  refreshAvatarViews(AvatarInfo::Notify, "报错:AvatarInform.Notif()");
  chooseSocialAvatar();
  if (!onStartScreen()) showLoadingPanel(LoadType::facebook);
  mFunctionManager::Instance().ManualUpdateUseName(user.name);
}

void adoptTestIdentity() {
  refreshAvatarViews(AvatarInform::Notif, "报错：AvatarInform.Notif()");
  chooseSocialAvatar();
  mGameDate::GetServerID_Facebook("0");
  if (onStartScreen()) {
    pressPlay();
  } else {
    showLoadingPanel(LoadType::map);
  }
}

Action endingTheLink(Action next) {
  return [next] {
    // Cleared before the next action, so that this action may itself start a link. An empty action
    // is allowed, so the wrapped ones can be called without a check.
    linkUnderWay = false;
    if (next) next();
  };
}

bool hasBothIds() {
  if (mGameDate::GetFacebook_ID().empty()) {
    logWarning("There are no facebook id here");
  } else if (mGameDate::GetPhoneIMEI_ID().empty()) {
    logWarning("There are no IMEI_ID here,please check Program logic.");
  } else {
    return true;
  }
  return false;
}

}  // namespace

void mGameDate::FacebookLogic(Action callback) {
  if (!hasSocialLogin()) {
    adoptTestIdentity();
    return linkAndReload(callback);
  }
  FBManager::GetInstance()->Login([callback](bool loggedIn) {
    // A refused login leaves the identity and the panels as they were, and the callback does not
    // run.
    if (!loggedIn) return;
    adoptSocialIdentity(FBManager::GetInstance()->GetUserInfo());
    linkAndReload(callback);
  });
}

void mGameDate::linkAndReload(Action callback) {
  const auto reloaded = [callback] {
    if (onStartScreen()) pressPlay();
    loadingPanel::IsAllowSkipMap = true;
    if (callback) callback();
  };
  // The reload can fail after the link has succeeded, so it gets the same release of the loading
  // panel.
  const auto reload = [reloaded] { fetchAccount(Sync::AfterLink, reloaded, releaseLoadingPanel); };
  LoginFacebook_UpdateServer(reload, releaseLoadingPanel);
}

void mGameDate::LoginFacebook_UpdateServer(Action action, Action failed) {
  logInfo(">>>>");
  // The ids are checked only where there is a social login, as the test identity sets no facebook
  // id. These refusals call the unwrapped action, because the wrapped one would clear the flag of
  // a link that is still running.
  if (GetLocalFacebbookState() || linkUnderWay || (hasSocialLogin() && !hasBothIds())) {
    if (failed) failed();
    return;
  }
  linkUnderWay = true;
  action = endingTheLink(action);
  failed = endingTheLink(failed);
  if (!hasSocialLogin()) return RedozaDataServerID(GetPhoneIMEI_ID(), GetServerID_Facebook(), action, failed);

  const auto merge = [action, failed] {
    const std::optional<mServerDataList> social = ParserUserInfo(mServer::Instance().Get_Server_Get_Data());
    // Without a user_id there is no account to link to, so an unreadable or incomplete reply ends
    // the link as a failure.
    if (!social || social->user_id.empty()) return failed();
    RedozaDataServerID(GetPhoneIMEI_ID(), social->user_id, action, failed);
  };
  // The facebook id takes the place of the device id, so the reply that merge reads is the social
  // account's record.
  mServer::Instance().QuickLogin(GetFacebook_ID(), GetPlayerName(), merge, failed);
}
