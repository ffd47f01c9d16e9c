/*
 * Serves the older shop list by passing calls on, with little state of its own beyond a list of
 * product ids. Purchases go to the purchase wrapper, banners and the social network to the newer
 * facade, and rewarded videos straight to the ad manager. Making a ShopPanelData fills the shared
 * price table and then registers its commodities through the singleton here.
 */
#include "meta/older_shop.h"

#include "common/helpers.h"
#include "online/facebook_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/sdk_facade.h"
#include "services/single_unit_ads.h"

namespace REDOZA {
namespace {

constexpr auto kConsumable = PurcharsingOnOurself::MProductType::ConsumableProduct;

OurSDKManager::SDKManager& newerFacade() { return OurSDKManager::SDKManager::Instance(); }

}  // namespace

RedozaSDKManage& RedozaSDKManage::Instance() {
  static RedozaSDKManage instance;
  return instance;
}

// Runs at the first Instance() call. Adding product1 also brings the purchase wrapper into being,
// if nothing has used it yet.
RedozaSDKManage::RedozaSDKManage() {
  newerFacade().GetADIDStatue();
  AddProduct("product1", kConsumable);
}

void RedozaSDKManage::AddProduct(const std::string& id, PurcharsingOnOurself::MProductType type) {
  // A repeated id has to stop here, since the wrapper appends whatever it is given and connects to
  // the store again on each addition.
  if (IsAddProduct(id)) return;
  PurcharsingOnOurself::Instacne().AddProduct(id, type);
  ProductList.push_back(id);
}

bool RedozaSDKManage::IsAddProduct(const std::string& id) const { return std::ranges::count(ProductList, id) > 0; }

void RedozaSDKManage::BuyProduct(const std::string& id, Action action) {
  PurcharsingOnOurself::Instacne().BuyProductID(id, std::move(action));
}

void RedozaSDKManage::BeforeUseCall() {
  CreatGoogleVideo::Instance().Prestrain();
  mFacebookManager::Instance().Prestrain();
}

void RedozaSDKManage::AD_PlayBanner() { newerFacade().AD_PlayBanner(); }

void RedozaSDKManage::AD_PlayBanner2() { newerFacade().AD_PlayBanner2(); }

void RedozaSDKManage::Clsoe_AD_Banner() { newerFacade().Clsoe_AD_Banner(); }

// Unlike the newer facade's, this one reports each video watched through.
void RedozaSDKManage::AD_PlayVideo(Action action) {
  // The callback owns the action, so the action stays valid after this function has returned.
  TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd([action = std::move(action)](bool earned) {
    if (!earned) return logWarning("播放失败");
    // An empty action is allowed, and the video is counted all the same.
    if (action) action();
    MUmengManage::Instance().Umeng_PlayVideo();
  });
}

void RedozaSDKManage::Facebook_Login(Action action) { newerFacade().Facebook_Login(std::move(action)); }

void RedozaSDKManage::Facebook_OutLogin() { newerFacade().Facebook_OutLogin(); }

std::optional<std::map<std::string, std::string>> RedozaSDKManage::Facebook_getUserInfo() const {
  return newerFacade().Facebook_getUserInfo();
}

void RedozaSDKManage::Facebook_Share(
    const std::string& url, const std::string& title, const std::string& description, const std::string& imageUrl) {
  newerFacade().Facebook_Share(url, title, description, imageUrl);
}

mGameDate::ShopPanelData::ShopPanelData() {
  // The table is static and shared by all instances. insert() leaves existing keys alone, so a
  // second instance changes no price, and AddProduct drops the ids it already has.
  Dic_ShopPanel_price.insert(
      {{"commodity1", {{"number", "100"}, {"price", "$0.99"}}}, {"commodity2", {{"number", "300"}, {"price", "$1.99"}}},
          {"commodity3", {{"number", "700"}, {"price", "$02.99"}}}});
  for (const auto& [commodity, fields] : Dic_ShopPanel_price)
    RedozaSDKManage::Instance().AddProduct(commodity, kConsumable);
}

std::optional<std::string> mGameDate::ShopPanelData::GetDicData(
    const std::string& commodity, const std::string& field) const {
  const std::map<std::string, std::string> fields = DictionaryExtension::TryGet(Dic_ShopPanel_price, commodity);
  // Values stay text: "commodity2" with "number" gives "300", not an integer. An unknown field
  // gives nothing, because at() is reached only after contains() has agreed.
  return fields.contains(field) ? std::optional(fields.at(field)) : std::nullopt;
}

}  // namespace REDOZA
