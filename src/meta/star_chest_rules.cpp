/*
 * Works out the progress and prizes of the star chest: it totals the stars of the counted levels,
 * keeps the next milestone in the preferences and finds its rewards in a fixed table. The
 * milestone moves on only when a caller sets it.
 */
#include "meta/star_chest_rules.h"

#include <map>

#include "common/helpers.h"
#include "progress/game_data.h"

namespace starChest {
namespace {

constexpr const char* kMilestoneKey = "RewardSystemTarget";
constexpr int kCountedLevels = 100;

// The last key, 300, matches a hundred levels at three stars each.
const std::map<int, std::string_view> Dic_RewardData{{20, "1,10;13,30;4,1"}, {40, "1,10;17,30;8,1"},
    {60, "1,10;16,30;7,1"}, {80, "1,10;12,30;3,1"}, {100, "1,10;18,30;2,1"}, {120, "1,15;14,30;5,1"},
    {140, "1,15;12,30;3,1"}, {160, "1,15;11,30;2,1"}, {180, "1,15;13,30;4,1"}, {200, "1,15;17,30;8,1"},
    {220, "1,20;16,30;7,1"}, {240, "1,20;12,30;3,1"}, {260, "1,20;18,30;2,1"}, {280, "1,20;14,30;5,1"},
    {300, "1,20;12,30;3,1"}};

}  // namespace

int GetStarForLevel() {
  int stars = 0;
  for (int level = 1; level <= kCountedLevels; ++level) stars += MGameDataInfo::GetStarForLevel(level);
  return stars;
}

int GetSkipLevel() {
  // Levels holding 3, 2 and 0 stars give level 3 in the first pass; level 2 is found only once no
  // level is empty.
  for (const int wanted : {1, 3}) {
    for (int level = 1; level <= kCountedLevels; ++level) {
      if (MGameDataInfo::GetStarForLevel(level) < wanted) return level;
    }
  }
  return 0;
}

int nextMilestone() {
  if (prefs::getInt(kMilestoneKey) <= 0) nextMilestone(kStarsPerMilestone);
  return prefs::getInt(kMilestoneKey);
}

void nextMilestone(int stars) { prefs::setInt(kMilestoneKey, stars); }

std::vector<RewardAttribute> GetRewardData(int milestone) {
  return parseRewardPairs(DictionaryExtension::TryGet(Dic_RewardData, milestone));
}

}  // namespace starChest
