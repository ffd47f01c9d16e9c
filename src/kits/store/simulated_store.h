#pragma once

#include <set>

#include "engine/core/object.h"
#include "kits/store/store.h"

namespace kits {

// A store that charges nothing. It asks on a sheet, whose buttons are "SimulatedStore/Card/Buy" and ".../Cancel".
// Unfinished purchases are kept in the preferences, so the game's grant and its finish are committed together.
class SimulatedStore final : public Store {
 public:
  enum class Answer { AskPlayer, Buy, Cancel, Decline };

  Answer answer = Answer::AskPlayer;
  bool reachable = true;
  std::set<std::string> soldOut;

  int connections = 0;
  std::vector<std::string> requests;  // the products asked for, oldest first

  // While held, paid purchases are not delivered; releasing them delivers those that wait.
  void holdDeliveries(bool hold);
  std::vector<Purchase> unfinished() const;

  void connect(std::vector<Product> catalogue, StoreListener& listener) override;
  std::optional<Product> product(const std::string& id) const override;
  void buy(const std::string& id) override;
  void finish(const Purchase& purchase) override;
  void restore(std::function<void(bool)> done) override;

 private:
  void settle(const Product& wanted, Answer given);
  void record(const Product& paid);
  void deliver();

  std::vector<Product> catalogue_;
  StoreListener* listener_ = nullptr;
  std::set<std::string> delivered_;  // receipts, in this run
  bool holding_ = false;
  engine::Ref<engine::Object> sheet_;
};

SimulatedStore& simulatedStore();

}  // namespace kits
