#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kits {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct Product {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  // What to show until the store has answered with its own, localised texts.
  std::string title = {};
  std::string price = {};
  bool available = true;
};

struct Purchase {
  Product product;
  std::string receipt;
};

enum class PurchaseFailure { Cancelled, Declined };

// None of these is called from inside a call to the store.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void onStoreReady() = 0;
  virtual void onStoreUnavailable(const std::string& reason) = 0;
  // Comes again at every start of the game until the purchase has been finished.
  virtual void onPurchased(const Purchase& purchase) = 0;
  virtual void onPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

// The platform's in-app purchase service.
class Store {
 public:
  virtual ~Store() = default;

  // May be called again with a longer catalogue.
  virtual void connect(std::vector<Product> catalogue, StoreListener& listener) = 0;
  virtual std::optional<Product> product(const std::string& id) const = 0;
  virtual void buy(const std::string& id) = 0;
  // The goods have been handed over.
  virtual void finish(const Purchase& purchase) = 0;
  // Delivers the lasting products that the player owns once more, and answers whether there were any.
  virtual void restore(std::function<void(bool)> done) = 0;
};

Store& store();

}  // namespace kits
