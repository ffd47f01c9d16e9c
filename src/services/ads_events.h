#pragma once

#include "common/game_state.h"
#include "common/prelude.h"

enum class RewardedAdsType { GetLifes, GetGems, GetGoOn };

// Holds what the next video of a simple menu is to pay.
class AdsEvents : public Component {
 public:
  static inline Ref<AdsEvents> THIS;

  RewardedAdsType currentReward = RewardedAdsType::GetLifes;

 private:
  void onCreate() override { THIS = *this; }
};

enum class AdType { Interstitial, SecondNetworkInterstitial, ThirdNetworkVideo };

// A rule for a level editor: which ad goes with which level status, and how often.
struct AdEvents {
  GameState gameEvent = GameState::Playing;
  AdType adType = AdType::Interstitial;
  int everyLevel = 0;
};
