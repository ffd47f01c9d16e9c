/*
 * Logs in and syncs without reloading the scene: the callback runs before the server update,
 * either after the social login or at once where there is none.
 */
#include "online/older_login.h"

#include "online/facebook_manager.h"
#include "online/game_date.h"
#include "online/social_network.h"
#include "progress/profile_data.h"

void linkWithoutReload(Action loggedIn) {
  if (hasSocialLogin()) {
    return mFacebookManager::Instance().Facebook_Login([loggedIn] {
      if (loggedIn) loggedIn();
      mGameDate::LoginFacebook_UpdateServer();
    });
  }
  if (loggedIn) loggedIn();
  ProfileData::ClealmContentChis();
  mGameDate::GetServerID_Facebook("0");
  mGameDate::LoginFacebook_UpdateServer();
}
