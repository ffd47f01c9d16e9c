#pragma once

#include "common/prelude.h"

// The features of this release. Nothing in the game changes them.
struct VersionUpdateSwitch {
  static inline bool AddSound = true;  // each bonus shot of a win is heard
  static inline bool HideIntersitialFaildTip = true;
  static inline bool SolveTaskSystem_bug1 = true;  // the task panel takes no clicks while it closes
  static inline bool OptimizeRewardAni = true;     // a tap anywhere closes the opened reward box
  static inline bool OptimizeFallSpeed = true;
  static inline bool OptimizeIntersitialPlayLogic = true;
  static inline bool OptimaizeOneReward = true;   // a tap closes the reward pop-up
  static inline bool OptimaizeFaildPanel = true;  // the lost panel offers a booster retry
  static inline bool AddPolicyPanel = true;       // the start screen asks for consent
  static inline bool AddLeadOptimaize = false;
  static inline bool AddTopStarSubAnimation = true;  // the goal icon reacts when a top star is lost
  static inline bool LowestScoredecision = true;     // a win scores at least the first star
  static inline bool SettingDayTaskFristId = true;   // the first daily task is a fixed one
  static inline bool AddMistyLead = true;

  // The gravity scale of a falling bubble.
  static float GetBallFallSpeed() { return OptimizeFallSpeed ? 1.5f : 1.0f; }
};

// Developer settings of the link to the game server.
class mDevelopmentContranl {
 public:
  enum class DataRedozaType { UseFacebookData, UseRedozaData, UseLocalData };

  static mDevelopmentContranl& Instance();

  bool IsDeveopment = false;
  int FallingLogic = 1;
  DataRedozaType mDataRedozaType = DataRedozaType::UseRedozaData;
  Ref<Text> MShowDebug;
  bool NetStatue = true;  // off: requests are not sent, and fail after a while

  bool GetDevelopmentStatue() const { return IsDeveopment; }
  int GetFallingLogic() const { return FallingLogic; }
  void ShowDebug(std::string_view) {}
  static Routine NetStatueDleyLogic(Action action, float delayTIme);
};

// Cleared while a button of the interface is pressed.
struct mUGUIContranl {
  static inline bool MapMove = true;
  static inline bool MapClickActive = true;
};
