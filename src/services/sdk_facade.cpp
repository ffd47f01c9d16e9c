/*
 * Gives the game one entry point to ads, purchases, social login and store pages, and forwards
 * most calls to the managers behind it. The constructor copies the ad units from the settings,
 * logs the empty ones and registers a product; BeforeUseCall prepares the Facebook, purchase and
 * analytics managers. Interstitials are paced by a counter, and purchases are checked against
 * ProductList. In the editor, rewarded videos and store links bypass the outside kits.
 */
#include "services/sdk_facade.h"

#include "common/settings.h"
#include "kits/device/device.h"
#include "online/facebook_manager.h"
#include "progress/game_data.h"
#include "services/ad_manager.h"
#include "services/analytics_facade.h"
#include "services/platform_tools.h"
#include "services/promotion_feed.h"

namespace OurSDKManager {
namespace {

constexpr int PlayIntersitialDistance = 2;

bool inEditor() { return kits::device().platform() == kits::Platform::Editor; }

}  // namespace

// The instance is built on the first call, and its constructor reads settings(), so the settings
// must be available by then.
SDKManager& SDKManager::Instance() {
  static SDKManager instance;
  return instance;
}

SDKManager::SDKManager()
    : XMLUrl(promotionUrl(kPromotionFeedPath)),
      AD_Banner_ID(settings().singleBannerUnit),
      AD_Intersitial_ID1(settings().singleInterstitialUnit),
      AD_Intersitial_ID2(settings().singleInterstitialUnit),
      AD_Video_ID(settings().singleRewardedUnit) {
  GetADIDStatue();
  AddProduct("product1", PurcharsingOnOurself::MProductType::ConsumableProduct);
}

// This only reports: an empty ID is logged, but no ad format is switched off because of it.
void SDKManager::GetADIDStatue() const {
  if (AD_Intersitial_ID1.empty() || AD_Intersitial_ID2.empty()) logError("没有插页广告ID(如果没有ID，可注释该代码！)");
  if (AD_Video_ID.empty()) logError("没有视频广告ID(如果没有ID，可注释该代码！)");
  if (AD_Banner_ID.empty()) logError("没有横幅广告ID(如果没有ID，可注释该代码！)");
  if (XMLUrl.empty()) logError("XMLUrl1为空，如果没有游戏内退可注释该代码！");
  if (XMLUrl2.empty()) logWarning("XMLUrl2备用地址为空，可注释该代码！");
  if (mPackageName.empty()) logWarning("评价包名为空,请务必填写");
}

void SDKManager::BeforeUseCall() {
  mFacebookManager::Instance().Prestrain();
  PurcharsingOnOurself::Instacne().Prestrain();
  MUmengManage::Instance().AppkeySetting();
}

std::string SDKManager::PhoneInfo::GetPhoneIMEI() { return kits::device().uniqueId(); }

void SDKManager::AD_PlayIntersitial(bool, const Action&) {
  logInfo("{}", GetGameData::GetOpeningLevel());
  // From 0, the first press makes 1 and shows nothing; the second makes 2, asks for an ad and
  // resets to 0. A rollback straight after that reset leaves -1, so three presses are needed for
  // the next one.
  IsPlayedIntersitialAD = ++PlayingIntersitialNumber >= PlayIntersitialDistance;
  if (!IsPlayedIntersitialAD) return;
  PlayingIntersitialNumber = 0;
  // GetInstance gives nothing until the tools root has created its managers, so that root must
  // exist before an ad falls due.
  TalvernTools::AdmobManager::GetInstance()->ShowInterstitial();
}

void SDKManager::AD_PlayIntersitial(bool& IsCouldPlay, bool GameIsPause, const Action& action) {
  AD_PlayIntersitial(GameIsPause, action);
  // Reports that the counter reached its limit on this press, not that an ad appeared.
  IsCouldPlay = IsPlayedIntersitialAD;
}

void SDKManager::AD_PlayVideo(Action action) {
  // The editor grants the reward at once without an ad. The action is called unchecked here and
  // after a real ad, so it must not be empty.
  if (inEditor()) return action();
  TalvernTools::AdmobManager::GetInstance()->ShowRewardedAd([action = std::move(action)](bool earned) {
    if (!earned) return logWarning("播放失败");
    action();
  });
}

void SDKManager::AddProduct(const std::string& id, PurcharsingOnOurself::MProductType type) {
  // A repeated id is refused before it reaches the purchase wrapper, so ProductList holds each id
  // once.
  if (IsAddProduct(id)) return logError("重复添加相同的商品");
  PurcharsingOnOurself::Instacne().AddProduct(id, type);
  ProductList.push_back(id);
}

bool SDKManager::IsAddProduct(const std::string& id) const { return std::ranges::count(ProductList, id) > 0; }

void SDKManager::BuyProduct(const std::string& id, Action action) {
  if (ProductList.empty()) return logError("请先添加购买商品,在调用该方法调用内购");
  // For an unregistered id the action is dropped without being run; the caller gets no other
  // signal than the log.
  if (!IsAddProduct(id)) return logError("商品名错误");
  PurcharsingOnOurself::Instacne().BuyProductID(id, std::move(action));
}

void SDKManager::Facebook_Login(Action action) { mFacebookManager::Instance().Facebook_Login(std::move(action)); }

void SDKManager::Facebook_OutLogin() { mFacebookManager::Instance().Facebook_LogOut(); }

std::optional<std::map<std::string, std::string>> SDKManager::Facebook_getUserInfo() const {
  if (mFacebookManager::Instance().GetLoginStatue()) return mFacebookManager::Instance().GetUserinfo();
  logWarning("Please login to facebook");
  // No value means not logged in, which a caller can tell apart from a login whose map is empty.
  return std::nullopt;
}

void SDKManager::Facebook_Share(
    const std::string& url, const std::string& titel, const std::string& description, const std::string& ImageUrl) {
  mFacebookManager::Instance().Share(url, titel, description, ImageUrl);
}

std::string SDKManager::GetMarketPkg(int platformNumber) {
  switch (platformNumber) {
    case 2: return "com.tencent.android.qqdownloader";
    case 3: return "com.qihoo.appstore";
    case 4: return "com.baidu.appsearch";
    case 5: return "com.xiaomi.market";
    case 6: return "com.wandoujia.phoenix2";
    case 7: return "com.huawei.appmarket";
    case 8: return "com.taobao.appcenter";
    case 9: return "com.hiapk.marketpho";
    case 10: return "cn.goapk.market";
    // Number 1 and every number outside 2 to 10 end here.
    default: return kDefaultStoreApp;
  }
}

void SDKManager::Application_link(const std::string& appPkg, const std::string& marketPkg) {
  // In the editor the call does nothing, and callers are not told.
  if (!inEditor()) openStorePage(appPkg, marketPkg);
}

void SDKManager::RateGame() const { Application_link(mPackageName, kDefaultStoreApp); }

}  // namespace OurSDKManager
