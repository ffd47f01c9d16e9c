#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/level_access.h"
#include "kits/ads/simulated_ads.h"
#include "kits/analytics/simulated_analytics.h"
#include "standin/service.h"

inline const standin::Reply kServerError{"", "text/plain", standin::kServerError};

// From the start screen to the level map, as a player who has reached that level.
inline void openMap(Driver& game, int reachedLevel = 2) {
  prepareToEnterLevel(reachedLevel, false);
  game.wait(1);
  game.tap("btn_play");
  ASSERT_TRUE(game.waitUntil([&game] { return game.scene() == "map" && !game.find("loadingPanel"); }, 5));
  game.wait(1);
}

// A player on the level map. The sign-in service is down unless a test wants it, so no panel opens by itself.
class OnTheMap : public testing::Test {
 protected:
  OnTheMap() {
    game.server().script("/sign/rewardlist", kServerError);
    game.server().startRecording();
  }

  void openMap(int reachedLevel = 2) { ::openMap(game, reachedLevel); }

  void tapAndWait(std::string_view path, float wait = 1) {
    game.tap(path);
    game.wait(wait);
  }

  // Watches it to the end, or for that long.
  void watchVideo(std::string_view button, float watched = kits::SimulatedAds::kVideoSeconds + 0.5f) {
    tapAndWait(button, watched);
    game.tap("SimulatedAd/Card/Close");
    game.tick(2);
  }

  // That field of every request to the path so far, oldest first.
  std::vector<std::string> sent(const std::string& path, const std::string& field) {
    std::ranges::move(game.server().takeRequests(), std::back_inserter(requests_));
    std::vector<std::string> values;
    for (const standin::Request& request : requests_) {
      if (request.path == path && request.has(field)) values.push_back(request.text(field));
    }
    return values;
  }

  std::string top() { return game.panels().back(); }
  static int coins() { return prefs::getInt("Gems"); }
  static int lives() { return prefs::getInt("Lifes"); }
  static std::vector<int> fireRainbowMoves() {
    return {prefs::getInt("FireBallBoost"), prefs::getInt("ColorBallBoost"), prefs::getInt("FiveBallsBoost")};
  }

  Driver game;

 private:
  std::vector<standin::Request> requests_;
};
