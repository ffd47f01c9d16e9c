/*
 * Turns a pack's counts into the pictures and captions that the shop rows and gift boxes show.
 */
#pragma once

#include <fmt/core.h>

#include "meta/shop_packs.h"

namespace meta {

struct PackItem {
  std::string picture;
  std::string amount;
};

// What a pack holds beside its coins.
inline std::vector<PackItem> treatsOf(const ShopPack& pack) {
  std::vector<PackItem> items;
  const auto addBooster = [&](const char* picture, int count) {
    if (count > 0) items.push_back({picture, fmt::format("x{}", count)});
  };
  // The order here is the order on screen; counts of zero drop out, leaving at most four items.
  addBooster("ui/booster_fire", pack.fire);
  addBooster("ui/booster_rainbow", pack.rainbow);
  addBooster("ui/booster_moves", pack.moves);
  if (pack.isBundle()) items.push_back({"ui/heart_infinite", fmt::format("{} h", pack.unlimitedLivesMinutes / 60)});
  return items;
}

}  // namespace meta
