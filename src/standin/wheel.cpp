/*
 * Sends the wheel's fixed sectors with their weights; no draw is made here.
 */
#include "standin/wire.h"

namespace standin {
namespace {

// These numbers go out as item_id, so reordering the items changes what clients receive.
enum Item { kCoins = 1, kLives, kRainbowBubble, kFiveMoves, kFireBubble };

struct Sector {
  Item item;
  int amount;
  int weight;  // The weights add up to 100, so each is a percentage.
};

// A sector's id is its position from 1. Coins fill three sectors, with a joint weight of 20 + 22 +
// 4 = 46.
constexpr Sector kSectors[] = {{kCoins, 30, 20}, {kLives, 1, 20}, {kRainbowBubble, 1, 10}, {kCoins, 10, 22},
    {kFiveMoves, 1, 10}, {kLives, 3, 6}, {kFireBubble, 1, 8}, {kCoins, 100, 4}};

Reply readWheel(const Request&, const Context&) {
  Json sectors = Json::array();
  for (int id = 1; const Sector& sector : kSectors) {
    sectors.push_back({{"id", id++}, {"item_id", sector.item}, {"num", sector.amount}, {"weight", sector.weight}});
  }
  return success({{"conf", sectors}});
}

}  // namespace

Routes wheelRoutes() { return {{"GET", "/lottery/get_conf", readWheel}}; }

}  // namespace standin
