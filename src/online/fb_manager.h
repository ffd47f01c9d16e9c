#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "services/tool_singleton.h"

namespace TalvernTools {

struct FBUserInfo {
  std::string userId;
  std::string name;
  std::string avatarUrl;
  std::string avatarPatch;  // the picture's file; its folder until somebody has logged in
};

// The social login behind the login buttons. It remembers the player, and their picture, across runs.
class FBManager : public Singleton<FBManager> {
 public:
  // The picture file is ready, or its download has failed.
  Signal<> refreshAvatar;

  void Init() override;

  static bool IsLoggedIn();
  // A success is reported only once the profile has arrived or failed, so that the record is as full as it will get.
  void Login(std::function<void(bool)> result);
  static void Logout();

  const FBUserInfo& GetUserInfo() const { return userInfo; }
  Picture GetAvatarSp() const;

 private:
  void restoreUserInfo();
  void saveUserInfo() const;
  void finishLogin(const std::string& error);
  void report(bool loggedIn);
  void queryProfile(Action handled = {});
  void readProfile(const std::string& reply);

  FBUserInfo userInfo;
  bool isInit = false;
  std::function<void(bool)> loginEven;
};

}  // namespace TalvernTools
