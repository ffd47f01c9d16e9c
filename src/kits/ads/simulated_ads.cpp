/*
 * Plays an advertising network with cards on the screen and scripted outcomes. A load is recorded
 * at once, while answerLoad posts its answer or holds it back; finishLoad then decides between
 * fill and failure. A banner shows its card once it is both wanted and loaded, whereas a
 * full-screen ad uses up its load when shown. The ads read the one instance behind simulatedAds(),
 * so its switches also affect ads that already exist.
 */
#include "kits/ads/simulated_ads.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "kits/ads/ad_cards.h"

namespace kits {
namespace {

using namespace engine;

const AdReward kVideoReward{"video", 1};

class SimulatedAd : public Ad, public std::enable_shared_from_this<SimulatedAd> {
 public:
  SimulatedAd(std::string format, std::string unit) : format_(std::move(format)), unit_(std::move(unit)) {}

  void load(const AdRequest& request) override {
    note("load");
    simulatedAds().loads.push_back({unit_, request});
    simulatedAds().answerLoad(whileUsable([this] { finishLoad(); }));
  }

  bool isLoaded() const override { return ready_; }

  void destroy() override {
    note("destroy");
    destroyed_ = true;
    ready_ = false;
    removeCard();
  }

 protected:
  virtual void arrived() {}

  void note(const std::string& verb) const { simulatedAds().calls.push_back(verb + " " + format_); }

  // The action keeps the ad alive, and does nothing once it has been destroyed.
  Action whileUsable(Action action) {
    // The wrapped actions capture a bare this, and the shared pointer beside them keeps it valid
    // until they run. shared_from_this needs an owner, which is why the factories below use
    // make_shared. destroyed_ is tested when the action runs, so destroy also silences actions
    // already posted.
    return [self = shared_from_this(), action = std::move(action)] {
      if (!self->destroyed_) action();
    };
  }

  void raiseLater(Action raise) { runtime::post(whileUsable(std::move(raise))); }

  void removeCard() {
    // Emptying card_ first makes a second call do nothing, as with hide followed by destroy, and
    // lets a banner create a new card later.
    if (const Ref<Object> card = std::exchange(card_, {})) {
      card->active(false);
      card->remove();
    }
  }

  bool ready_ = false;
  Ref<Object> card_;

 private:
  void finishLoad() {
    if (unit_.empty()) return failedToLoad.emit("no ad unit");
    if (simulatedAds().noFill || simulatedAds().unitsWithoutFill.contains(unit_)) return failedToLoad.emit("no fill");
    ready_ = true;
    arrived();
    loaded.emit();
  }

  std::string format_;
  std::string unit_;
  bool destroyed_ = false;
};

class Banner final : public SimulatedAd {
 public:
  Banner(std::string unit, Vec2 pixels) : SimulatedAd("banner", std::move(unit)), pixels_(pixels) {}

  void show() override {
    note("show");
    wanted_ = true;
    arrived();
  }

  void hide() override {
    note("hide");
    wanted_ = false;
    removeCard();
  }

 private:
  void arrived() override {
    // Both show and finishLoad come here, so either may be first: an early show only sets wanted_,
    // and the load then draws the card. The test of card_ keeps a repeated show from adding a
    // second one.
    if (wanted_ && ready_ && !card_) card_ = showBannerCard(pixels_);
  }

  Vec2 pixels_;
  bool wanted_ = false;
};

class FullScreenAd : public SimulatedAd {
 public:
  using SimulatedAd::SimulatedAd;

  void show() override {
    note("show");
    // The exchange runs first, so a show uses up the load even when showsFail makes it fail;
    // further shows then fail until a new load arrives.
    if (!std::exchange(ready_, false) || simulatedAds().showsFail) {
      return raiseLater([this] { failedToShow.emit("the ad could not be shown"); });
    }
    card_ = showCard(whileUsable([this] { close(); }));
    raiseLater([this] { opening.emit(); });
  }

  void hide() override {}

 private:
  virtual Ref<Object> showCard(Action closeTapped) = 0;

  void close() {
    removeCard();
    raiseLater([this] { closed.emit(); });
  }
};

class Interstitial final : public FullScreenAd {
 public:
  explicit Interstitial(std::string unit) : FullScreenAd("interstitial", std::move(unit)) {}

 private:
  Ref<Object> showCard(Action closeTapped) override { return showInterstitialCard(std::move(closeTapped)); }
};

class Video final : public FullScreenAd {
 public:
  explicit Video(std::string unit) : FullScreenAd("rewarded", std::move(unit)) {}

 private:
  Ref<Object> showCard(Action closeTapped) override {
    return showVideoCard(
        SimulatedAds::kVideoSeconds, whileUsable([this] { rewardEarned.emit(kVideoReward); }), std::move(closeTapped));
  }
};

}  // namespace

void SimulatedAds::holdLoads(bool hold) {
  holdingLoads_ = hold;
  // The list is taken out before the loop because answerLoad may append to heldAnswers_ again:
  // holdLoads(true) while holding puts the answers back in the same order.
  for (Action& answer : std::exchange(heldAnswers_, {})) answerLoad(std::move(answer));
}

void SimulatedAds::answerLoad(Action answer) {
  if (holdingLoads_) {
    heldAnswers_.push_back(std::move(answer));
  } else {
    runtime::post(std::move(answer));
  }
}

std::shared_ptr<Ad> SimulatedAds::bottomBanner(const std::string& unit, BannerSize size) {
  // Points become pixels here: 320 by 50 at a scale of 2 gives 640 by 100.
  return std::make_shared<Banner>(unit, Vec2(size.width, size.height) * displayScale());
}

std::shared_ptr<Ad> SimulatedAds::interstitial(const std::string& unit) { return std::make_shared<Interstitial>(unit); }

std::shared_ptr<Ad> SimulatedAds::rewarded(const std::string& unit) { return std::make_shared<Video>(unit); }

SimulatedAds& simulatedAds() {
  static SimulatedAds instance;
  return instance;
}

Ads& ads() { return simulatedAds(); }

}  // namespace kits
