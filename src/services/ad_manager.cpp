/*
 * Loads and shows a banner, an interstitial and a rewarded ad through the ads kit. For each
 * format, a request without a tier starts at HIGH, and each failure handler moves one tier down
 * until a load succeeds or LOW has failed. A caching flag per format covers that whole descent, so
 * a second request meanwhile does nothing. Closing an interstitial or a rewarded ad starts loading
 * its successor. Init comes first, because it starts the kit and makes the first requests.
 */
#include "services/ad_manager.h"

#include "common/settings.h"
#include "engine/input/input.h"
#include "kits/ads/ads.h"
#include "progress/game_data.h"
#include "services/analytics_facade.h"

namespace TalvernTools {
namespace {

using Tier = AdmobManager::Tier;

const std::string& unitOf(const AdUnits& units, Tier tier) {
  return tier == Tier::HIGH ? units.high : tier == Tier::MID ? units.middle : units.low;
}

// HIGH gives MID, MID gives LOW, and LOW gives nothing, which ends the descent in the failure
// handlers.
std::optional<Tier> tierBelow(Tier tier) {
  if (tier == Tier::LOW) return std::nullopt;
  return tier == Tier::HIGH ? Tier::MID : Tier::LOW;
}

}  // namespace

void AdmobManager::Init() {
  // A repeated call must not initialise the kit or request the ads again.
  if (isInit) return;
  logInfo("AdmobManager Init");
  kits::ads().pauseAppBehindAds(true);
  kits::ads().initialise(settings().adAppId);
  isInit = true;

  // Read before the requests below, since the banner and interstitial requests both check it.
  isAdRemoved = MGameDataInfo::IsRemoveAd();
  RequestBanner();
  RequestInterstitial();
  // Keeps the banner just created out of sight until ShowBanner. With ads removed there is no
  // banner view, and the call does nothing.
  HideBanner();
  RequestRewardedAd();
}

kits::AdRequest AdmobManager::CreateAdRequest() {
  kits::AdRequest request{.testDevices = {"SIMULATOR"},
      .keywords = {"game"},
      .gender = kits::AdRequest::Gender::Unknown,
      .birthday = Calendar{.year = 1985, .month = 1, .day = 1},
      .forChildren = false,
      .extras = {{"color_bg", "9B30FF"}}};
  for (const std::string& device : settings().adTestDevices) request.testDevices.push_back(device);
  return request;
}

// The banner.

void AdmobManager::ShowBanner() {
  if (!isAdRemoved && bannerView) bannerView->show();
}

void AdmobManager::HideBanner() {
  if (!bannerView) return;
  bannerView->hide();
  MUmengManage::Instance().Umeng_Admobs("banner");
}

void AdmobManager::RequestBanner() {
  // The removal check comes first, so the caching flag is not raised for a request that is never
  // made.
  if (isAdRemoved || std::exchange(isCachingBanner, true)) return;
  RequestBanner(Tier::HIGH);
}

void AdmobManager::RequestBanner(BannerType tier) {
  curBannerType = tier;
  // The view of the previous tier is destroyed before its pointer is replaced, so that two banners
  // are not left side by side.
  if (bannerView) bannerView->destroy();
  // Converts pixels to the display's scaled units and drops the fraction: 1080 pixels at a scale
  // of 2.75 give 392.
  const int width = int(screen::size().x / kits::ads().displayScale());
  bannerView = kits::ads().bottomBanner(unitOf(settings().bannerUnits, tier), kits::ads().bannerSizeFor(width));
  // The handlers are connected before load(), so that no result can arrive unheard.
  bannerView->loaded.connect(*this, [this] { HandleAdLoaded(); });
  bannerView->failedToLoad.connect(*this, [this](const std::string& message) { HandleAdFailedToLoad(message); });
  bannerView->opening.connect([] { logInfo("HandleAdOpened event received"); });
  bannerView->closed.connect([] { logInfo("HandleAdClosed event received"); });
  bannerView->leftApp.connect([] { logInfo("HandleAdLeftApplication event received"); });
  bannerView->load(CreateAdRequest());
}

void AdmobManager::HandleAdLoaded() {
  logInfo("加载banner成功");
  mIsLoadedBanner = true;
  isCachingBanner = false;
}

void AdmobManager::HandleAdFailedToLoad(const std::string& message) {
  logInfo("加载banner失败: {}", message);
  mIsLoadedBanner = false;
  // The caching flag stays up while a lower tier is tried, because this is still the same request.
  // It comes down only when LOW has failed too.
  if (const auto next = tierBelow(curBannerType)) return RequestBanner(*next);
  isCachingBanner = false;
}

// The interstitial.

void AdmobManager::ShowInterstitial() {
  if (isAdRemoved || !interstitial) return;
  if (!interstitial->isLoaded()) {
    logInfo("插页广告还未加载");
    // This showing is given up, and the ad requested here is not shown by itself when it arrives.
    // If a load is already running, the request does nothing.
    return RequestInterstitial();
  }
  interstitial->show();
  MUmengManage::Instance().Umeng_Admobs("interstitial");
}

void AdmobManager::RequestInterstitial() {
  if (isAdRemoved || std::exchange(isCachingInter, true)) return;
  RequestInterstitial(Tier::HIGH);
}

void AdmobManager::RequestInterstitial(InterType tier) {
  curInterType = tier;
  // Unlike a rewarded ad, the old interstitial is destroyed outright before its replacement is
  // created.
  if (interstitial) interstitial->destroy();
  interstitial = kits::ads().interstitial(unitOf(settings().interstitialUnits, tier));
  interstitial->loaded.connect(*this, [this] { HandleInterstitialLoaded(); });
  interstitial->failedToLoad.connect(
      *this, [this](const std::string& message) { HandleInterstitialFailedToLoad(message); });
  interstitial->closed.connect(*this, [this] { HandleInterstitialClosed(); });
  interstitial->load(CreateAdRequest());
}

void AdmobManager::HandleInterstitialLoaded() {
  logInfo("插页加载成功:");
  isCachingInter = false;
}

void AdmobManager::HandleInterstitialFailedToLoad(const std::string& message) {
  logInfo("插页加载失败: {}", message);
  // As with the banner, isCachingInter remains true between tiers, which keeps ShowInterstitial
  // from starting a second descent.
  if (const auto next = tierBelow(curInterType)) return RequestInterstitial(*next);
  isCachingInter = false;
}

void AdmobManager::HandleInterstitialClosed() {
  logInfo("插页关闭: ");
  // The flag has to be down before the request, which would otherwise return at once.
  isCachingInter = false;
  RequestInterstitial();
}

// The rewarded ad.

bool AdmobManager::ShowRewardedAd(std::function<void(bool)> callback) {
  if (!rewardedAd) return false;
  // Stored before the load check, so it stays in place even when false is returned. The next call
  // that gets this far replaces it before showing anything.
  ShowVideoRewardFun = std::move(callback);
  if (!rewardedAd->isLoaded()) {
    logInfo("视频广告还未加载");
    RequestRewardedAd();
    return false;
  }
  rewardedAd->show();
  return true;
}

// Asks the same two questions as ShowRewardedAd, so a caller can find out beforehand whether an ad
// is ready.
bool AdmobManager::isAdRewardReceive() const { return rewardedAd && rewardedAd->isLoaded(); }

void AdmobManager::RequestRewardedAd() {
  // There is no isAdRemoved check here, so players who removed the ads can still earn rewards.
  if (!std::exchange(isCachingReward, true)) RequestRewardedAd(Tier::HIGH);
}

// The previous ad is dropped rather than destroyed: it may still be on the screen, and its close must be heard.
void AdmobManager::RequestRewardedAd(RewardType tier) {
  curRewardType = tier;
  rewardedAd = kits::ads().rewarded(unitOf(settings().rewardedUnits, tier));
  rewardedAd->loaded.connect(*this, [this] { HandleRewardedAdLoaded(); });
  rewardedAd->failedToLoad.connect(
      *this, [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); });
  rewardedAd->opening.connect(*this, [this] { HandleRewardedAdOpening(); });
  rewardedAd->rewardEarned.connect(*this, [this](const kits::AdReward& reward) { HandleUserEarnedReward(reward); });
  rewardedAd->closed.connect(*this, [this] { HandleRewardedAdClosed(); });
  rewardedAd->load(CreateAdRequest());
}

void AdmobManager::HandleRewardedAdLoaded() {
  logInfo("加载视频广告成功:");
  // The flag is cleared before the signal, so listeners run with the request already finished.
  isCachingReward = false;
  loadRewardedAdSuccess.emit();
}

void AdmobManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  logInfo("加载视频广告失败: {}", message);
  if (const auto next = tierBelow(curRewardType)) return RequestRewardedAd(*next);
  isCachingReward = false;
}

// Clears the result of the previous ad; otherwise an ad closed early would pay out on the strength
// of the one before.
void AdmobManager::HandleRewardedAdOpening() { isReward = false; }

void AdmobManager::HandleUserEarnedReward(const kits::AdReward& reward) {
  logInfo("视频广告完成播放可以获取奖励 {} {}", reward.amount, reward.kind);
  isReward = true;
}

void AdmobManager::HandleRewardedAdClosed() {
  logInfo("视频广告关闭");
  // The slot is emptied before the call, so a callback that stores a new one through
  // ShowRewardedAd does not have it wiped afterwards. isReward is true only if the reward event
  // arrived between opening and closing.
  if (const auto callback = std::exchange(ShowVideoRewardFun, {})) {
    faults::contain("video reward", [&] { callback(isReward); });
  }
  // Requested after the callback has run, so the callback still sees the ad that was closed.
  RequestRewardedAd();
}

}  // namespace TalvernTools
