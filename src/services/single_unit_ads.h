#pragma once

#include "common/prelude.h"

namespace kits {
class Ad;
}

// Plain wrappers, one for each ad format, beside the ad manager that the game uses. Each starts a load when it is made,
// before Prestrain has given it its units.

class CreatGoogleBanner {
 public:
  static CreatGoogleBanner& Instance();

  CreatGoogleBanner() { RequestBanner(); }
  CreatGoogleBanner(const CreatGoogleBanner&) = delete;
  ~CreatGoogleBanner();

  void Prestrain();
  void PlayBanner();
  void CloseAD();

 private:
  void RequestBanner();

  std::string AndroidBannerID;
  std::shared_ptr<kits::Ad> bannerView;
};

class CreatGoogleInterstitial {
 public:
  static CreatGoogleInterstitial& Instance();

  void Prestrain();
  // With GameIsPause, game time stands still until the ad closes. The action runs then, and at every later close.
  void PlayInterstitial(bool GameIsPause, Action action = {});

 private:
  CreatGoogleInterstitial() { RequestInterstitial(); }
  void RequestInterstitial();
  void onFailed(const std::string& message);
  void onClosed();
  void DestoryIntersitial();

  std::string AndroidInterstitialID;
  std::string AndroidInterstitialID2;
  std::string TransitID;        // the unit of the next request
  int mCountRequestNumber = 0;  // failed loads in a row
  Action PlayAdGameRePauseLogic;
  std::shared_ptr<kits::Ad> interstitial;
};

class CreatGoogleVideo {
 public:
  static CreatGoogleVideo& Instance();

  std::string mDebug;  // a running log

  void Prestrain();
  // The action runs when the reward is earned.
  void PlayVideo(Action action);

 private:
  CreatGoogleVideo() { RequestRewardBasedVideo(); }
  void RequestRewardBasedVideo();
  void onFailed(const std::string& message);
  void onRewarded();
  void onClosed();
  void warn(const std::string& line);

  std::string AndroidVideoID;
  int LoadFailedNumber = 0;
  Action mAction;
  std::shared_ptr<kits::Ad> rewardBasedVideo;
};
