#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "meta/purchase_wrapper.h"
#include "online/game_date.h"

namespace REDOZA {

// The older shop list's facade over the outside kits. It has a product list of its own; for ads and the social
// network it hands over to the newer facade.
class RedozaSDKManage {
 public:
  static RedozaSDKManage& Instance();

  void AddProduct(const std::string& id, PurcharsingOnOurself::MProductType type);
  bool IsAddProduct(const std::string& id) const;
  void BuyProduct(const std::string& id, engine::Action action);

  void BeforeUseCall();
  void AD_PlayBanner();
  void AD_PlayBanner2();
  void Clsoe_AD_Banner();
  // Shows nothing and counts nothing: the result panels pace their interstitials through the newer facade.
  void AD_PlayIntersitial() {}
  void AD_PlayVideo(Action action);

  void Facebook_Login(Action action);
  void Facebook_OutLogin();
  std::optional<std::map<std::string, std::string>> Facebook_getUserInfo() const;
  void Facebook_Share(
      const std::string& url, const std::string& title, const std::string& description, const std::string& imageUrl);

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
