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

 private:
  static inline std::map<int, Picture> Dic_AvatarSprite;
};
