#pragma once

#include "common/prelude.h"

// Announces the goal when a level starts.
class TargetBannerContral : public Component {
 public:
  // Templates: rescue the cake, clear the top, clear all, collect.
  std::string Banner1, Banner2, Banner3, Banner4;
  Vec2 BannerShowPostion{0};
  float BannerShowScale = 1.06f;

  // 1 to 4; any other number shows nothing.
  void ShowBanner(int bannernumber);
};
