#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "meta/purchase_wrapper.h"
#include "online/game_date.h"

struct FacebookUserInfo;

namespace REDOZA {

// The facade over the outside kits that the older shop list goes through.
class RedozaSDKManage {
 public:
  static RedozaSDKManage& Instance();

  void AddProduct(const std::string& id, PurcharsingOnOurself::MProductType type);
  bool IsAddProduct(const std::string& id) const;
  void BuyProduct(const std::string& id, engine::Action action);

 private:
  RedozaSDKManage();

  std::vector<std::string> ProductList;
};

// The coin packs of the older shop list. Making one registers them with the store.
class mGameDate::ShopPanelData {
 public:
  ShopPanelData();

  // The "number" or "price" of a commodity.
  std::optional<std::string> GetDicData(const std::string& commodity, const std::string& field) const;

 private:
  static inline std::map<std::string, std::map<std::string, std::string>> Dic_ShopPanel_price;
};

}  // namespace REDOZA
