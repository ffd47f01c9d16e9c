/*
 * Wraps a banner, an interstitial and a rewarded video, each behind an instance created on first
 * use that requests its ad when constructed and again after the ad closes. Prestrain copies the
 * unit IDs from the facade, and they take effect with the next request, not the one under way.
 * Signals from the ad drive the rest: a failed interstitial load switches between two units, and a
 * failed video load is retried once.
 */
#include "services/single_unit_ads.h"

#include "common/settings.h"
#include "engine/core/runtime.h"
#include "kits/ads/ads.h"
#include "services/analytics_facade.h"
#include "services/sdk_facade.h"

using Facade = OurSDKManager::SDKManager;

namespace {

constexpr int kMostInterstitialRetries = 301;

kits::AdRequest testDeviceRequest() {
  // Reads entries 0 and 1, so adTestDevices must hold at least two.
  return {.testDevices = {settings().adTestDevices[0], settings().adTestDevices[1]}};
}

}  // namespace

// The banner.

void Facade::AD_PlayBanner() {
  if (IsOpenBannerAD) return logInfo("您已经激活过横幅广告了");
  CreatGoogleBanner::Instance().Prestrain();
  IsOpenBannerAD = true;
  logWarning("激活横幅广告成功!");
}

void Facade::AD_PlayBanner2() {
  const CreatGoogleBanner notKept;
  CreatGoogleBanner::Instance().Prestrain();
}

void Facade::Clsoe_AD_Banner() { CreatGoogleBanner::Instance().CloseAD(); }

CreatGoogleBanner& CreatGoogleBanner::Instance() {
  static CreatGoogleBanner instance;
  return instance;
}

// The closed handler captures this. It is removed here because the ad is shared and could outlive
// the wrapper, and a later close would then call into a destroyed object.
CreatGoogleBanner::~CreatGoogleBanner() { bannerView->closed.clear(); }

void CreatGoogleBanner::Prestrain() { AndroidBannerID = Facade::Instance().AD_Banner_ID; }

void CreatGoogleBanner::PlayBanner() { bannerView->show(); }

void CreatGoogleBanner::CloseAD() { bannerView->destroy(); }

void CreatGoogleBanner::RequestBanner() {
  bannerView = kits::ads().bottomBanner(AndroidBannerID, kits::kStandardBanner);
  bannerView->closed.connect([this] {
    // The old view must be destroyed first, since RequestBanner replaces the pointer through which
    // it is reached.
    CloseAD();
    RequestBanner();
  });
  bannerView->load({});
}

// The interstitial.

CreatGoogleInterstitial& CreatGoogleInterstitial::Instance() {
  static CreatGoogleInterstitial instance;
  return instance;
}

void CreatGoogleInterstitial::Prestrain() {
  AndroidInterstitialID = Facade::Instance().AD_Intersitial_ID1;
  AndroidInterstitialID2 = Facade::Instance().AD_Intersitial_ID2;
}

void CreatGoogleInterstitial::PlayInterstitial(bool GameIsPause, Action action) {
  // With no ad loaded nothing happens at all: time is not held and the action is neither stored
  // nor run.
  if (!interstitial->isLoaded()) return;
  if (GameIsPause) runtime::holdTime(true);
  // An empty action does not clear the one stored by an earlier call.
  if (action) PlayAdGameRePauseLogic = std::move(action);
  logInfo("Play AD _intersitial");
  interstitial->show();
  MUmengManage::Instance().Umeng_PlayInterstitial();
}

void CreatGoogleInterstitial::RequestInterstitial() {
  interstitial = kits::ads().interstitial(TransitID);
  interstitial->loaded.connect([this] {
    logWarning("OnAdLoaded");
    mCountRequestNumber = 0;
  });
  interstitial->failedToLoad.connect([this](const std::string& message) { onFailed(message); });
  // When showing fails, the stored action is not run, but time is released and a new ad is
  // requested.
  interstitial->failedToShow.connect([this](const std::string&) { DestoryIntersitial(); });
  interstitial->closed.connect([this] { onClosed(); });
  interstitial->load(testDeviceRequest());
  logWarning("CreatGoolgeInterstitial:RequestInterstitial");
}

void CreatGoogleInterstitial::onFailed(const std::string& message) {
  logWarning("插页广告加载失败:{}", message);
  // A failure on the second unit leads to the first, and a failure on any other leads to the
  // second.
  TransitID = TransitID == AndroidInterstitialID2 ? AndroidInterstitialID : AndroidInterstitialID2;
  // Counts 0 to 300 pass, so a run of failures gets 301 retries before requests stop. A successful
  // load sets the count back to 0.
  if (mCountRequestNumber >= kMostInterstitialRetries) return;
  RequestInterstitial();
  ++mCountRequestNumber;
}

void CreatGoogleInterstitial::onClosed() {
  // Runs before DestoryIntersitial releases game time, so after a pausing ad the action still
  // finds time held.
  if (PlayAdGameRePauseLogic) faults::contain("after an interstitial", PlayAdGameRePauseLogic);
  DestoryIntersitial();
}

// Shared ending for an ad that closed and one that could not be shown. Releasing time here covers
// both, so a failed show cannot leave the game paused.
void CreatGoogleInterstitial::DestoryIntersitial() {
  interstitial->destroy();
  runtime::holdTime(false);
  // Each new cycle starts with the second unit; the first is used only after that one fails.
  TransitID = AndroidInterstitialID2;
  RequestInterstitial();
}

// The video.

CreatGoogleVideo& CreatGoogleVideo::Instance() {
  static CreatGoogleVideo instance;
  return instance;
}

void CreatGoogleVideo::Prestrain() { AndroidVideoID = Facade::Instance().AD_Video_ID; }

void CreatGoogleVideo::PlayVideo(Action action) {
  if (!rewardBasedVideo->isLoaded()) {
    // The action is dropped when no video is ready. A count of 1 means a load has failed, so the
    // count is cleared and a new load begins, which may again retry once; at 0 the call simply
    // returns.
    if (LoadFailedNumber != 1) return;
    LoadFailedNumber = 0;
    return RequestRewardBasedVideo();
  }
  mDebug += "开始播放视频\n";
  rewardBasedVideo->show();
  mAction = std::move(action);
}

void CreatGoogleVideo::RequestRewardBasedVideo() {
  rewardBasedVideo = kits::ads().rewarded(AndroidVideoID);
  rewardBasedVideo->loaded.connect(
      [this] { warn("视频已经加载完成,如果您想要获得该提示后再进行视频播放,可以参考该处..."); });
  rewardBasedVideo->failedToLoad.connect([this](const std::string& message) { onFailed(message); });
  rewardBasedVideo->rewardEarned.connect([this](const kits::AdReward&) { onRewarded(); });
  rewardBasedVideo->closed.connect([this] { onClosed(); });
  rewardBasedVideo->load(testDeviceRequest());
}

void CreatGoogleVideo::onFailed(const std::string& message) {
  warn("视频加载失败:" + message);
  // The first failure raises the count to 1 and retries; the second stops here. Only PlayVideo
  // clears the count, as a successful load leaves it alone.
  if (LoadFailedNumber > 0) return;
  ++LoadFailedNumber;
  RequestRewardBasedVideo();
}

void CreatGoogleVideo::onRewarded() {
  if (!mAction) return;
  // The exchange empties mAction, so a repeated reward signal stops at the test above and cannot
  // grant twice. The action is posted to the runtime instead of being called inside the ad's
  // signal.
  runtime::post(std::exchange(mAction, {}));
  MUmengManage::Instance().Umeng_PlayVideo();
}

void CreatGoogleVideo::onClosed() {
  warn("该注册事件可能无效\n如果有用,就可以在该方法中调用重新加载视频广告的方法....");
  RequestRewardBasedVideo();
}

void CreatGoogleVideo::warn(const std::string& line) {
  logWarning("{}", line);
  mDebug += line + "\n";
}
