#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/render/picture.h"

// What the ranking views share beside the cache in mGameDate.
class mRanking {
 public:
  // Finds the player's rank and then loads the eight rows around it into the cache.
  static void GetUserRankingInfo(int level, Action action = {});

  // The picture for a record's avatar text. Another player's social avatar gives built-in picture 1, since the views
  // fetch those themselves; the player's own gives nothing while its file is missing.
  static Picture GetAvatarSprite(std::string_view avatar, bool IsPlayer);

  // The picture for the player's own cached row.
  static Picture ownAvatar(std::string_view avatar);
  // Shows another player's avatar. A social picture that is not on the device yet is fetched on that component, with
  // built-in picture 1 meanwhile; once it is there, `stillWanted` may say that the image has moved on.
  static void showAvatar(
      Component& host, Ref<Image> image, const std::string& avatar, std::function<bool()> stillWanted = {});

  static Picture builtInAvatar(int number);  // 1 to 5

 private:
  static inline std::map<int, Picture> Dic_AvatarSprite;
};
