#pragma once

#include <array>

// Switches that last for the whole run. A change of scene resets none of them.
class MGameSwitch {
 public:
  // While it is off the launcher neither aims nor shoots.
  static bool GetGameLogicActiveStatue() { return GameLogicActive; }
  static void GetGameLogicActiveStatue(bool on);
  // Lets whoever pauses the logic tell afterwards whether somebody else has paused it too.
  static int timesLogicSwitchedOff() { return switchOffs; }

  // Writing it shows or hides the aim line at once.
  static bool GetGameShowLine() { return GameShowLine; }
  static void GetGameShowLine(bool shown);

  // The aim is too flat to shoot. While a booster is armed, writing it hides or shows the aim line.
  static bool CloseLineOnAngle() { return mCloseLineOnAngle; }
  static void CloseLineOnAngle(bool closed);

  // Whether the introduction to the tasks is due. Writing true records that it has been shown.
  static bool UnlockTaskLevel();
  static void UnlockTaskLevel(bool shown);

  static inline bool IsBanGameingClickShot = false;  // the pointer neither aims nor shoots
  static inline bool IsAllowShowPoint = false;       // guide dots may be shown
  static inline bool IsShotFristBall = false;        // a shot has been fired in this run
  static inline bool BanESCClick = false;            // the back key is ignored

  // The game never changes these.
  static inline bool GetOpenNetSwitch = true;
  static inline bool GetGameDevelopmentModeStatue = false;
  static inline bool IsUseOldDrawLineScript = false;
  static inline bool GetChangeBallEffect = true;
  static inline bool OpenBallChiAnimation = true;
  static inline bool UseOldScoreShow = false;
  static inline bool GetGameStartCreatBug = false;
  static inline bool GetIsShowPreviewPosition = true;

  class LeadManager {
   public:
    static constexpr std::array LeadLevelNumber{1, 2, 3, 4, 7, 6, 8, 13, 15, 18, 23, 31, 41, 46, 71, 61, 51, 10};

    // Whether the level being opened has a tutorial that is still to be shown.
    static bool IsOpenLead();
    static void HadLead(int level);

    static inline bool IsBanChangeBall = false;  // the launcher's two bubbles may not be swapped
    static void CouldChangeBall() { IsBanChangeBall = false; }
    static void UnCouldChangeBall() { IsBanChangeBall = true; }
  };

  // Boosters that are free while a tutorial teaches them.
  class PropManage {
   public:
    static inline bool GetInfiniteColorBall = false;
    static inline bool GetInfiniteFireball = false;
    static bool GetInfiniteAddFiveBall() { return InfiniteAddFiveBall; }
    // Each write of true also adds three to the stock.
    static void GetInfiniteAddFiveBall(bool free);

   private:
    static inline bool InfiniteAddFiveBall = false;
  };

 private:
  static inline bool GameLogicActive = true;
  static inline int switchOffs = 0;
  static inline bool GameShowLine = false;
  static inline bool mCloseLineOnAngle = false;
};
