#include "content/content.h"
#include "content/meta/gifts.h"
#include "content/meta/panels.h"
#include "content/meta/pieces.h"

namespace {

// The mark of a bomb or lightning bubble in the menus: over a task's collect icon, which enlarges it, and on a lesson's
// bubble icon.
Node kindMarker(std::string name, std::string_view picture) { return ui::icon(std::move(name), picture, 50); }

}  // namespace

void registerMetaTemplates() {
  templates::add("UIPanel/TaskSystemPanel", meta::taskPanel);
  templates::add("UIPanel/DailyCheckPanel", meta::signInPanel);
  templates::add("UIPanel/TurnTablePanel", meta::wheelPanel);
  templates::add("UIPanel/RewardSystemPanel", meta::starChestPanel);
  templates::add("UIPanel/ShopPanel", meta::coinShop);
  templates::add("UIPanel/GiftBagePanel", meta::starterPackPanel);
  templates::add("UIPanel/PropShopPanel", meta::boosterShop);
  templates::add("UIPanel/LivePanel", meta::livesPanel);

  templates::add("Panel/Daily/DailyHarvest", meta::streakOffer);
  templates::add("Panel/Daily/ExtraGiftAni", meta::extraGift);
  templates::add("GamePrefab/GetRewardPanlel", meta::rewardPopUp);
  templates::add("GamePrefab/Addlement/Bomb_UI", [] { return kindMarker("Bomb_UI", "bubbles/icon_bomb"); });
  templates::add(
      "GamePrefab/Addlement/LightningUI", [] { return kindMarker("LightningUI", "bubbles/icon_lightning"); });
}
