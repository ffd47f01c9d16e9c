/*
 * Prices the packs of kShopPacks, hands out their boosters, reports their payments and lists them
 * for the store. A pack and its identifier in settings().shopProducts are paired by position
 * alone, so both lists must keep the same order.
 */
#include "meta/shop_packs.h"

#include "common/settings.h"
#include "progress/game_data.h"
#include "services/analytics_facade.h"

std::string ShopPack::price() const { return fmt::format("${:.2f}", dollars); }

void ShopPack::grantBoosters() const {
  if (fire > 0) GetGameData::AddGamePropData(BoostType::FireBallBoost, fire);
  if (rainbow > 0) GetGameData::AddGamePropData(BoostType::ColorBallBoost, rainbow);
  if (moves > 0) GetGameData::AddGamePropData(BoostType::FiveBallsBoost, moves);
}

void ShopPack::reportPayment(const std::string& label) const {
  MUmengManage::Instance().Consume(label);
  MUmengManage::Instance().Pay(dollars, analyticsItem, 1, dollars);
}

// The identifier's position doubles as the pack's. An identifier that is not in the list gives
// nullopt, and the newbie gift, which has a setting of its own, is not looked up here.
std::optional<int> packOfProduct(const std::string& productId) {
  const auto& ids = settings().shopProducts;
  const auto found = std::ranges::find(ids, productId);
  if (found == ids.end()) return std::nullopt;
  return int(found - ids.begin());
}

std::vector<kits::Product> shopCatalogue() {
  std::vector<kits::Product> catalogue;
  catalogue.reserve(kShopPacks.size() + 1);
  for (std::size_t index = 0; const ShopPack& pack : kShopPacks) {
    // at() throws if the settings hold fewer identifiers than there are packs.
    catalogue.push_back({.id = settings().shopProducts.at(index++),
        .title = fmt::format("{} coins{}", pack.coins, pack.isBundle() ? " and treats" : ""),
        .price = pack.price()});
  }
  catalogue.push_back({.id = settings().newbieGiftProduct, .title = "Starter pack", .price = kNewbieGift.price()});
  return catalogue;
}
