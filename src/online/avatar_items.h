#pragma once

#include "common/prelude.h"

// Keeps an image showing the player's avatar.
class AvatarAutoCheck : public Component {
 public:
  Ref<Object> MAvatar;  // holds the picture; shown once there is one
  Ref<Image> AvatarImage;

  void check();

 private:
  void onCreate() override;
  void onStart() override { check(); }
  void showAvatar();
  bool showsDefaultIcon() const;

  bool IsActiveAavatar = true;
};

class AvatarInfo {
 public:
  static void Add(Ref<AvatarAutoCheck> view);
  static void Remove(Ref<AvatarAutoCheck> view);
  static void Notify();

  // The player's avatar has been set up once. It can be written only once.
  static bool IsCheckUserInfoBtn();
  static void SetCheckUserInfoBtn(std::string_view value);

 private:
  static inline std::vector<Ref<AvatarAutoCheck>> avatarAutoChecks;
};

// On the profile list's item for the social picture: it is unlocked exactly while a social id is stored.
class UpdateFacebookAvatar : public Component {
 public:
  void UpdateAvatarLogic();

 private:
  void onCreate() override;
  void onStart() override;
};

class AvatarInform {
 public:
  static void AddListen(Ref<UpdateFacebookAvatar> item);
  static void RemoveListen(Ref<UpdateFacebookAvatar> item);
  static void Notif();

 private:
  static inline std::vector<Ref<UpdateFacebookAvatar>> mupdateFacebookAvatars;
};
