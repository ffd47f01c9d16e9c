#pragma once

#include "common/prelude.h"

// Which avatars are unlocked, and how the profile panel's items show that.
class ProfileData {
 public:
  static inline std::string ClickItemName;  // the item under the scroller's centre

  // The scroller came to rest on that index.
  static void CheckClickItem(int itemid);
  // The scroller's index of the player's avatar.
  static int GetPlayerAvatar();

  static bool GetAvatarUnlockInfo(int number);
  static void AddAvatarUnlockInfo(int number);
  static void Remove(int number);

  // Shows whether that item is chosen and whether it is locked.
  static void UnlockAvatar(Ref<Object> item);
  // Makes it the player's avatar. Nothing changes while the profile panel is closed.
  static void UnlockAvatar(const std::string& itemname);

  // Forgets the items and the unlock list, for when the panel closes.
  static void ClealmContentChis();

 private:
  static void loadUnlocks(int freeAvatars);

  static inline std::vector<std::string> UnlockInfo;
  static inline std::vector<Ref<Object>> mContentChis;
};
