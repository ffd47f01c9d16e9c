#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "kits/social/social.h"

// The game's own social login, used by the older panels. Making it starts the social kit.
class mFacebookManager {
 public:
  using UserInfo = std::map<std::string, std::string>;

  static mFacebookManager& Instance();
  // Does nothing: reaching it through Instance() is what starts the kit early.
  void Prestrain() const {}

  const UserInfo& GetUserinfo() const { return Userinfo; }
  void Userinfo_addData(const std::string& key, const std::string& value);  // never replaces a value

  bool GetLoginStatue() const { return IsLogon; }
  void GetLoginStatue(bool loggedIn) { IsLogon = loggedIn; }

  // The continuation runs after the profile has arrived.
  void Facebook_Login(Action continuation);
  void Facebook_LogOut();
  void Share(const std::string& url, const std::string& titel, const std::string& description,
      const std::string& ImageUrl) const;

  // Following the player's picture (facebook_picture.cpp).
  void holdPicture(Picture picture);
  void checkPicture();
  bool pictureChanged() const;
  void showPictureOnCanvas(const Picture& picture) const;
  void notePictureUrl(const kits::Social::Result& reply);
  static Routine probeUrl(std::string url);

 private:
  mFacebookManager();

  void onLogin(const kits::Social::Result& result);
  void onProfile(const kits::Social::Result& reply);

  UserInfo Userinfo;
  bool IsLogon = false;
  Action EampAction;
  Picture profilePic;
  std::string EammpPhotoUrl;
};
