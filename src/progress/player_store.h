#pragma once

#include "common/boost_type.h"
#include "common/prelude.h"

enum class Target;
struct LevelReachedEventArgs;

namespace InitScriptName {

// The player's lives, coins and boosters. The map and every level have one; each loads what the last one stored.
class InitScript : public Component {
 public:
  enum class BallBoostUIStatue { Lock, Add, Use, Infinite };

  static constexpr int CapOfLife = 5;

  static inline Ref<InitScript> Instance;
  static inline int Lifes = 0;  // a gift may take it above the cap
  static inline int Gems = 0;
  static inline float RestLifeTimer = 0;  // seconds to the next life
  static inline std::string DateOfExit;   // from when the refill of an absence is counted
  static inline int openLevel = 0;
  static inline int waitedPurchaseGems = 0;

  bool EffectIsPlaying = false;  // five moves are on their way to the counter
  Target currentTarget{};        // the goal of the level last tapped on the map

  void AddGems(int count);
  // With too few coins it says so and spends nothing; opening the shop is up to the caller.
  bool SpendGems(int count);
  void PurchaseSucceded();

  int GetLife();
  void AddLife(int count);
  void AddLife(int count, bool IsLimitMax);
  void SpendLife(int count);
  void RestoreLifes();
  // There is a life to lose, or an unlimited-lives period runs.
  bool MayPlay();

  int FiveBallsBoost() const { return mFiveBallBoost; }
  int ColorBallBoost() const { return mColorBallBoost; }
  int FireBallBoost() const { return mFireBallBoost; }
  void FiveBallsBoost(int stock);
  void ColorBallBoost(int stock);
  void FireBallBoost(int stock);
  void ReloadBoosts();
  void UIShowBallBoost(BoostType boostType, BallBoostUIStatue look);
  // The armed booster's BoostType as a number, or -1.
  int UsingBoostTypeNumber() const { return mUsingBoostTypeNmber; }
  void UsingBoostTypeNumber(int number);
  bool IsCouldRecoverBoost() const;
  bool boosterSwapPending() const { return swapPending_; }

  void BuyBoost(BoostType boostType, int count, int price);
  // Uses a booster, or takes it back when it is the armed one.
  void SpendBoost(BoostType boostType, bool Infinite);
  // False when the launcher cannot give it back just now.
  bool RecoverBoost(BoostType boostType);
  // A rainbow or fire bubble armed in the launcher becomes plain and goes back to stock.
  void ReturnUnfiredBubble();

  // A level was chosen on the map.
  void OnLevelClicked(const LevelReachedEventArgs& args);
  void checkBGM();

 private:
  static constexpr int kNoBooster = -1;

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void onAppPause(bool paused) override;

  void showStock(BoostType boostType, int stock);
  bool armBubble(BoostType boostType);
  void takeBack(BoostType boostType);
  // The booster bubble goes back to stock, unless it is unlimited, and nothing is left armed.
  void restock(BoostType boostType);
  void showSceneControls();
  void storeOnLeaving();
  Routine PlayAddFiveStepEffect();

  int mFiveBallBoost = 0;
  int mColorBallBoost = 0;
  int mFireBallBoost = 0;
  int mUsingBoostTypeNmber = kNoBooster;
  bool swapPending_ = false;  // a booster bubble is on its way into or out of the launcher
};

}  // namespace InitScriptName

using InitScriptName::InitScript;
