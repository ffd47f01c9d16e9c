#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace kits {

struct AdRequest {
  enum class Gender { Unknown, Male, Female };

  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  std::optional<Gender> gender;
  std::optional<engine::Calendar> birthday;
  std::optional<bool> forChildren;
  std::map<std::string, std::string> extras;
};

struct AdReward {
  std::string kind;
  int amount = 0;
};

// In points: pixels divided by the display scale.
struct BannerSize {
  int width = 0;
  int height = 0;
};

inline constexpr BannerSize kStandardBanner{320, 50};

// One ad of any format. Its signals come on the main thread and never inside the call that causes them; a showing
// raises opening, rewardEarned and closed in that order. A listener may destroy or drop the ad.
class Ad {
 public:
  engine::Signal<> loaded, opening, closed, leftApp;
  engine::Signal<const std::string&> failedToLoad, failedToShow;  // with the network's message
  engine::Signal<const AdReward&> rewardEarned;

  virtual ~Ad() = default;

  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;

  // A full-screen ad shows once, and runs to its end even when nobody holds it any more.
  // A banner is hidden until shown, and then appears as soon as it has loaded.
  virtual void show() = 0;
  virtual void hide() = 0;

  // Takes it off the screen for good; it raises nothing more.
  virtual void destroy() = 0;
};

// What the game asks of an advertising network.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void pauseAppBehindAds(bool on) = 0;
  virtual void initialise(const std::string& appId) = 0;

  virtual float displayScale() const = 0;
  virtual BannerSize bannerSizeFor(int width) const = 0;

  virtual std::shared_ptr<Ad> bottomBanner(const std::string& unit, BannerSize size) = 0;
  virtual std::shared_ptr<Ad> interstitial(const std::string& unit) = 0;
  virtual std::shared_ptr<Ad> rewarded(const std::string& unit) = 0;
};

Ads& ads();

}  // namespace kits
