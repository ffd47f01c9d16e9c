/*
 * Starts purchases at the store and grants what completed ones bring. The constructor fills the
 * catalogue, AddProduct connects it to the store, and onStoreReady sets m_StoreController; until
 * then buying and restoring only log a line. BuyProductID keeps the caller's action under the
 * product id, and onPurchased or onPurchaseFailed takes it out again.
 */
#include "meta/purchase_wrapper.h"

#include "common/settings.h"
#include "kits/device/device.h"
#include "meta/coin_shop.h"
#include "meta/gift_pack_panel.h"
#include "meta/shop_packs.h"

namespace {

constexpr const char* kProductIDConsumable = "consumable";
constexpr const char* kProductIDNonConsumable = "nonconsumable";
constexpr const char* kProductIDSubscription = "subscription";

const char* additionNote(PurcharsingOnOurself::MProductType type) {
  using Type = PurcharsingOnOurself::MProductType;
  if (type == Type::NonconsumableProduct) return "添加非消耗性商品:";
  return type == Type::SubscriptionProduct ? "添加订阅类商品:" : "添加消耗性商品:";
}

}  // namespace

PurcharsingOnOurself& PurcharsingOnOurself::Instacne() {
  static PurcharsingOnOurself instance;
  return instance;
}

void PurcharsingOnOurself::InitializePurchasing() {
  if (!IsInitialized()) builder = shopCatalogue();
}

void PurcharsingOnOurself::AddProduct(const std::string& id, MProductType type) {
  logInfo("{}{}", additionNote(type), id);
  const bool lasts = type == MProductType::NonconsumableProduct;
  builder.push_back({id, lasts ? kits::ProductKind::NonConsumable : kits::ProductKind::Consumable});
  // The whole list is handed over each time, so products added earlier remain part of it.
  kits::store().connect(builder, *this);
}

void PurcharsingOnOurself::AddConsumableProduct() {
  for (const char* id : {"商品ID1", "商品ID2", "商品ID3"}) builder.push_back({id});
}

void PurcharsingOnOurself::BuyProductID(const std::string& id, Action action) {
  if (!IsInitialized()) return logInfo("BuyProductID FAIL. Not initialized.");
  const std::optional<kits::Product> product = m_StoreController->product(id);
  if (!product || !product->available) {
    return logInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  // Stored before buy(), so it is in place however soon the store answers. There is one slot per
  // product: a newer action replaces a waiting one, while an empty action leaves it there.
  if (action) mAction[id] = std::move(action);
  logInfo("Purchasing product asychronously: '{0}'", id);
  m_StoreController->buy(id);
}

void PurcharsingOnOurself::BuyConsumable(Action action) { BuyProductID(kProductIDConsumable, std::move(action)); }

void PurcharsingOnOurself::BuyNonConsumable(Action action) { BuyProductID(kProductIDNonConsumable, std::move(action)); }

void PurcharsingOnOurself::BuySubscription(Action action) { BuyProductID(kProductIDSubscription, std::move(action)); }

void PurcharsingOnOurself::RestorePurchases() {
  if (!IsInitialized()) return logInfo("RestorePurchases FAIL. Not initialized.");
  const kits::Platform platform = kits::device().platform();
  if (platform != kits::Platform::IPhone) {
    return logInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", enumName(platform));
  }
  logInfo("RestorePurchases started ...");
  m_StoreController->restore([](bool found) {
    logInfo("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", found);
  });
}

void PurcharsingOnOurself::onStoreReady() {
  // This pointer is what IsInitialized tests, so buying works from here on.
  m_StoreController = &kits::store();
  m_StoreController->restore([](bool found) { logInfo("{}", found ? "存在非消耗性产品" : "不存在非消耗性产品"); });
}

// The grant and the finish fall into one tick, and so into one commit of the preferences.
void PurcharsingOnOurself::onPurchased(const kits::Purchase& purchase) {
  logInfo("购买成功");
  kits::store().finish(purchase);

  const std::string& id = purchase.product.id;
  // extract() takes the entry out of the map before the action runs. It therefore runs once, and
  // may itself start another purchase of the same product without losing the new entry.
  auto pending = mAction.extract(id);
  // The starter gift has its own grant. A known pack goes to the shop, and so does a product with
  // no action waiting, as after a restart. Another product with a waiting action gets that action
  // alone.
  if (id == settings().newbieGiftProduct) {
    GiftBagePanel::BuyComplete();
  } else if (packOfProduct(id) || !pending) {
    ShopPanel::buyProduct(purchase.product);
  }
  // Runs after the grant, so the action can count on it.
  if (pending) pending.mapped()();
}

void PurcharsingOnOurself::onPurchaseFailed(const kits::Product& product, kits::PurchaseFailure) {
  // Left in place, the action would run at a later purchase of this product that brought none of
  // its own.
  mAction.erase(product.id);
}
