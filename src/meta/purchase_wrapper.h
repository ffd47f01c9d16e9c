#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "kits/store/store.h"

// The game's one door to the store. What a completed purchase grants depends on its product alone, so it arrives
// whichever panel is open by then, and after a restart too.
class PurcharsingOnOurself final : private kits::StoreListener {
 public:
  enum class MProductType { ConsumableProduct, NonconsumableProduct, SubscriptionProduct };

  static PurcharsingOnOurself& Instacne();

  // Calling it makes the wrapper exist.
  void Prestrain() {}
  bool IsInitialized() const { return m_StoreController != nullptr; }

  void AddProduct(const std::string& id, MProductType type);
  void AddConsumableProduct();

  // The action runs when this product's purchase completes.
  void BuyProductID(const std::string& id, engine::Action action = {});
  void BuyConsumable(engine::Action action);
  void BuyNonConsumable(engine::Action action);
  void BuySubscription(engine::Action action);
  void RestorePurchases();

 private:
  PurcharsingOnOurself() { InitializePurchasing(); }
  void InitializePurchasing();

  void onStoreReady() override;
  void onStoreUnavailable(const std::string&) override {}
  void onPurchased(const kits::Purchase& purchase) override;
  void onPurchaseFailed(const kits::Product& product, kits::PurchaseFailure reason) override;

  kits::Store* m_StoreController = nullptr;
  std::vector<kits::Product> builder;
  std::map<std::string, engine::Action> mAction;  // by product
};
