#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kits/store/store.h"

// What one of the shop's products holds. Every one of them also removes the ads.
struct ShopPack {
  const char* analyticsItem;
  double dollars;
  int coins;
  int unlimitedLivesMinutes = 0;
  int fire = 0;
  int rainbow = 0;
  int moves = 0;

  bool isBundle() const { return unlimitedLivesMinutes > 0; }
  std::string price() const;
  // Adds the boosters to the player's stock.
  void grantBoosters() const;
  void reportPayment(const std::string& label) const;
};

inline constexpr std::array<ShopPack, 5> kShopPacks{{
    {.analyticsItem = "package1",
        .dollars = 4.99,
        .coins = 2000,
        .unlimitedLivesMinutes = 180,
        .fire = 3,
        .rainbow = 3,
        .moves = 3},
    {.analyticsItem = "package2", .dollars = 0.99, .coins = 400, .unlimitedLivesMinutes = 120, .fire = 1, .rainbow = 1},
    {.analyticsItem = "package3", .dollars = 4.99, .coins = 3000},
    {.analyticsItem = "package4", .dollars = 2.99, .coins = 1800},
    {.analyticsItem = "package5", .dollars = 0.99, .coins = 600},
}};

inline constexpr ShopPack kNewbieGift{
    .analyticsItem = "NewbieGift", .dollars = 1.99, .coins = 500, .fire = 5, .rainbow = 5, .moves = 5};

// The place in kShopPacks of the product with exactly that identifier.
std::optional<int> packOfProduct(const std::string& productId);
// The packs and the newbie gift, as the store is asked for them.
std::vector<kits::Product> shopCatalogue();
