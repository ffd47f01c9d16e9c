#pragma once

#include <vector>

#include "meta/reward_item.h"

namespace starChest {

inline constexpr int kStarsPerMilestone = 20;

// The stars of the first hundred levels; later ones do not count.
int GetStarForLevel();
// The first of those levels without stars, else the first with fewer than three, else 0.
int GetSkipLevel();

int nextMilestone();
void nextMilestone(int stars);
// None for a number that is no milestone.
std::vector<RewardAttribute> GetRewardData(int milestone);

}  // namespace starChest
