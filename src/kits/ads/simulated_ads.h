#pragma once

#include <set>

#include "kits/ads/ads.h"

namespace kits {

// An advertising network that shows cards saying what they stand for. On the screen they are the objects
// "SimulatedBanner" and "SimulatedAd"; a tap on "SimulatedAd/Card/Close" closes the latter.
class SimulatedAds final : public Ads {
 public:
  static constexpr int kVideoSeconds = 3;

  struct Load {
    std::string unit;
    AdRequest request;
  };

  // What was asked of the kit, oldest first: "initialise", "load banner", "hide banner", "show rewarded" and so on.
  std::vector<std::string> calls;
  std::vector<Load> loads;

  bool noFill = false;
  std::set<std::string> unitsWithoutFill;
  bool showsFail = false;

  // While held, loads get no answer; releasing them answers those that wait.
  void holdLoads(bool hold);
  void answerLoad(engine::Action answer);

  void pauseAppBehindAds(bool) override {}
  void initialise(const std::string&) override { calls.push_back("initialise"); }
  float displayScale() const override { return 2; }
  BannerSize bannerSizeFor(int width) const override { return {width, kStandardBanner.height}; }
  std::shared_ptr<Ad> bottomBanner(const std::string& unit, BannerSize size) override;
  std::shared_ptr<Ad> interstitial(const std::string& unit) override;
  std::shared_ptr<Ad> rewarded(const std::string& unit) override;

 private:
  bool holdingLoads_ = false;
  std::vector<engine::Action> heldAnswers_;
};

SimulatedAds& simulatedAds();

}  // namespace kits
