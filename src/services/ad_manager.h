#pragma once

#include "services/tool_singleton.h"

namespace kits {
class Ad;
struct AdRequest;
struct AdReward;
}  // namespace kits

namespace TalvernTools {

// Keeps one banner, one interstitial and one rewarded ad loaded. Each format tries its units from HIGH down to LOW.
class AdmobManager : public Singleton<AdmobManager> {
 public:
  enum class Tier { HIGH, MID, LOW };
  using BannerType = Tier;
  using InterType = Tier;
  using RewardType = Tier;

  bool isAdRemoved = false;  // rewarded ads are offered all the same
  Signal<> loadRewardedAdSuccess;

  void Init() override;

  void ShowBanner();
  void HideBanner();
  bool IsLoadedBanner() const { return mIsLoadedBanner; }

  void ShowInterstitial();

  // True when an ad is being shown. The callback runs when it closes, with true if the reward was earned.
  // Only the newest callback is held, and it never runs for an ad that was not shown.
  bool ShowRewardedAd(std::function<void(bool)> callback);
  bool isAdRewardReceive() const;

 private:
  static kits::AdRequest CreateAdRequest();

  void RequestBanner();
  void RequestBanner(BannerType tier);
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);

  void RequestInterstitial();
  void RequestInterstitial(InterType tier);
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialClosed();

  void RequestRewardedAd();
  void RequestRewardedAd(RewardType tier);
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleUserEarnedReward(const kits::AdReward& reward);
  void HandleRewardedAdClosed();

  bool isInit = false;

  std::shared_ptr<kits::Ad> bannerView;
  BannerType curBannerType = Tier::HIGH;
  bool isCachingBanner = false;
  bool mIsLoadedBanner = false;

  std::shared_ptr<kits::Ad> interstitial;
  InterType curInterType = Tier::HIGH;
  bool isCachingInter = false;

  std::shared_ptr<kits::Ad> rewardedAd;
  RewardType curRewardType = Tier::HIGH;
  bool isCachingReward = false;
  bool isReward = false;
  std::function<void(bool)> ShowVideoRewardFun;
};

}  // namespace TalvernTools
