/*
 * Simulates purchases that outlast a restart until the game finishes them. buy leads through the
 * sheet or a scripted answer to settle; a paid purchase becomes a receipt in the preferences, and
 * deliver hands unfinished receipts to the listener. finish deletes a receipt, while lasting
 * products also stay in the owned list for restore. connect comes first, since its posted answer
 * sets the catalogue and the listener.
 */
#include "kits/store/simulated_store.h"

#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "kits/question_dialog.h"

namespace kits {
namespace {

using namespace engine;

// A receipt is a serial number, a blank and the product's identifier. Both lists have one entry a line.
constexpr const char* kUnfinishedKey = "SimulatedStore.Unfinished";
constexpr const char* kOwnedKey = "SimulatedStore.Owned";
// Counts up across runs, so buying the same product twice gives two receipts, such as "7 gems" and
// "8 gems".
constexpr const char* kSerialKey = "SimulatedStore.Serial";

std::vector<std::string> storedList(const char* key) {
  std::vector<std::string> entries = split(prefs::getString(key), '\n');
  // Each entry ends with a newline, so splitting can leave an empty piece, as can a missing list.
  std::erase(entries, "");
  return entries;
}

void storeList(const char* key, const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\n';
  prefs::setString(key, text);
}

void append(const char* key, const std::string& entry) { prefs::setString(key, prefs::getString(key) + entry + '\n'); }

dialog::Question questionAbout(const Product& product) {
  using namespace dialog;
  constexpr Color kBrand = rgb(0x4453c7);
  return {.name = "SimulatedStore",
      .brand = kBrand,
      .logo = "ui/coins",
      .title = "Simulated store",
      .acceptName = "Buy",
      .acceptTitle = "Buy",
      .body = {line("Game", "Popcomb", 28, kFaintInk).at(0, 200),
          line("Product", product.title.empty() ? product.id : product.title, 40, kPlainInk).at(0, 146),
          line("Price", product.price, 72, kBrand).at(0, 50),
          line("Notice", "This purchase is simulated.\nNothing is charged.", 28, kFaintInk).at(0, -76)}};
}

}  // namespace

SimulatedStore& simulatedStore() {
  static SimulatedStore instance;
  return instance;
}

Store& store() { return simulatedStore(); }

void SimulatedStore::connect(std::vector<Product> catalogue, StoreListener& listener) {
  ++connections;
  runtime::post([this, catalogue = std::move(catalogue), &listener] {
    if (!reachable) return listener.onStoreUnavailable("The store cannot be reached");
    catalogue_ = catalogue;
    // Kept as a bare pointer, so the listener must outlive its use by the store.
    listener_ = &listener;
    listener.onStoreReady();
    // Comes after onStoreReady, and hands over what an earlier run left unfinished.
    deliver();
  });
}

std::optional<Product> SimulatedStore::product(const std::string& id) const {
  const auto listed = std::ranges::find(catalogue_, id, &Product::id);
  if (listed == catalogue_.end()) return std::nullopt;
  Product found = *listed;
  found.available = !soldOut.contains(id);
  return found;
}

void SimulatedStore::buy(const std::string& id) {
  requests.push_back(id);
  const Product wanted = product(id).value_or(Product{.id = id, .available = false});
  // An identifier missing from the catalogue became an unavailable product above, so it is
  // declined like a sold-out one, as is a second request while the sheet is open.
  if (!wanted.available || sheet_) return settle(wanted, Answer::Decline);
  if (answer != Answer::AskPlayer) return settle(wanted, answer);
  sheet_ = dialog::ask(
      questionAbout(wanted), [this, wanted](bool buys) { settle(wanted, buys ? Answer::Buy : Answer::Cancel); });
}

void SimulatedStore::settle(const Product& wanted, Answer given) {
  if (given == Answer::Buy) {
    if (wanted.kind != ProductKind::Consumable) append(kOwnedKey, wanted.id);
    return record(wanted);
  }
  runtime::post([this, wanted, given] {
    const auto reason = given == Answer::Cancel ? PurchaseFailure::Cancelled : PurchaseFailure::Declined;
    if (listener_) listener_->onPurchaseFailed(wanted, reason);
  });
}

void SimulatedStore::record(const Product& paid) {
  const int serial = prefs::getInt(kSerialKey) + 1;
  prefs::setInt(kSerialKey, serial);
  append(kUnfinishedKey, std::to_string(serial) + ' ' + paid.id);
  runtime::post([this] { deliver(); });
}

std::vector<Purchase> SimulatedStore::unfinished() const {
  std::vector<Purchase> purchases;
  for (const std::string& receipt : storedList(kUnfinishedKey)) {
    // For "7 gems" the blank is at 1, so substr(2) gives "gems". A receipt whose product is not in
    // the catalogue is passed over here but stays stored.
    if (const std::optional<Product> paid = product(receipt.substr(receipt.find(' ') + 1))) {
      purchases.push_back({*paid, receipt});
    }
  }
  return purchases;
}

void SimulatedStore::deliver() {
  if (holding_) return;
  for (const Purchase& purchase : unfinished()) {
    // unfinished returned a copy, so the listener may call finish during the loop. Marking the
    // receipt before the call keeps a later deliver from handing it over again.
    if (delivered_.insert(purchase.receipt).second) {
      faults::contain("purchase", [&] { listener_->onPurchased(purchase); });
    }
  }
}

void SimulatedStore::holdDeliveries(bool hold) {
  holding_ = hold;
  runtime::post([this] { deliver(); });
}

void SimulatedStore::finish(const Purchase& purchase) {
  std::vector<std::string> receipts = storedList(kUnfinishedKey);
  std::erase(receipts, purchase.receipt);
  storeList(kUnfinishedKey, receipts);
}

void SimulatedStore::restore(std::function<void(bool)> done) {
  const std::vector<std::string> owned = storedList(kOwnedKey);
  for (const std::string& id : owned) {
    // Each restored product gets a new receipt, because deliver skips those it has already handed
    // over.
    if (const std::optional<Product> lasting = product(id)) record(*lasting);
  }
  // Posted after the deliveries that record posts; any is true when something was owned, even if
  // the catalogue does not list it.
  runtime::post([done = std::move(done), any = !owned.empty()] { done(any); });
}

}  // namespace kits
