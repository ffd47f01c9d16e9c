#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"

class GameShowCombo;
class Grid;

// The turn controller, on the level's main camera. It resolves each landed shot, drops what no longer hangs, tests
// for a win or a loss, and holds the state that a level's bubbles share.
class mainscript final : public Component {
 public:
  static inline Ref<mainscript> Instance;
  static inline int Score = 0;
  // Once the won level's result is stored, a bubble that is still falling earns nothing, so that the score on show
  // stays the one recorded and shown on the won panel.
  static inline bool ScoreFinal = false;
  static inline int doubleScore = 1;  // what a cup's own value is multiplied by
  static inline Vec2 lastBall{0};     // where the last shot stopped
  // The plain colours still on the field, keyed 0, 1, 2... in the order found.
  static inline std::map<int, BallColor> colorsDict;

  // Set by the scene.
  Ref<Object> boxCatapult;  // the slot of the bubble that is ready to shoot
  Ref<Object> boxSecond;    // the slot of the one after it
  Ref<Object> TopBorder;
  Ref<Object> Balls;  // the parent of the field's bubbles
  std::array<Ref<Object>, 3> starsObject;
  std::vector<Surface> HitMaterial;
  std::string popupScore;
  float bottomBorder = 0;
  float topBorder = 0;
  float leftBorder = 0;
  float rightBorder = 0;
  int TotalTargets = 0;
  bool isPaused = false;
  bool gameOver = false;

  int currentLevel = 1;
  int stars = 0;
  int TargetCounter1 = 0;  // progress towards the level's goal
  int bugSounds = 0;       // bee hits that are still sounding
  int bounceCounter = 0;   // resolved shots that popped nothing
  float dropDownTime = 0;  // until then a shot's speed is left alone; 0 when no such time is set

  // The shot in flight, from its launch. Of the bouts, only the shot's own empties these; those that special bubbles
  // or the key V start meanwhile leave them alone, so the next shot, the loss test and the scroll go on waiting.
  // Being weak, both also read as empty once the shot is removed: a shot that pops is, a tick before its bout drops
  // what no longer hangs. A bubble that reaches a cup while it still counts as flying empties newBall2
  // (ball::SplashDestroy).
  Ref<Object> newBall;                        // the shot, until its bout's fall pass is over
  Ref<Object> newBall2;                       // the shot, until its bout starts
  Ref<Object> checkBall;                      // a bubble that has come to rest and waits to be resolved
  Vec2 GetShotBallHitPosition{0};             // where the last shot landed; pops spread from here
  bool IsNeedDelay = false;                   // a pop sequence has yet to hand out its pops
  bool BallIsBoost = false;                   // the launcher holds a booster bubble, or one is going in or out
  std::unordered_set<Ref<Object>> animTable;  // the bubbles that the last landing set wobbling

  // turn_controller.cpp
  Ref<Grid> GetBoxCatapult_Grid();
  Ref<Grid> GetBoxSecond_Grid();
  Ref<GameShowCombo> GetGameShowCombo() const;
  void checkBGM();
  // A pop sequence is running. Writing false takes effect a little later, so that aiming reopens on a calm field.
  bool DestoryCoring() const { return mDestoryCoring; }
  void DestoryCoring(bool popping);
  // The last resolved shot. Writing nothing has it tallied and removed in the next frame.
  Ref<Object> EampCheckBall() const { return mEampCheckball; }
  void EampCheckBall(Ref<Object> shot);
  bool isAboutToRemove(const Object& bubble) const;
  // The delayed test for a loss has begun and not yet ended.
  bool lossCheckPending() const { return lossCheck_.running(); }
  void forgetResolvedShot(const Object& bubble);

  // post_landing.cpp
  // A bout. Started with a shot, it ends that shot's turn; the field's own, which special bubbles and the key V
  // start, end none.
  void OverrideDestroyAloneBall(Ref<Object> shot = nullptr);
  void destroy(std::vector<Ref<Object>> bubbles);
  void MDestroy(Ref<Object> bubble);
  void CheckTopStartStatue();

  // wheel_finale.cpp
  bool GetRoundModeWinBanClick() const { return RoundModeWinBanClick; }
  void CheckFreeChicken();
  void CheckBallsBorderCross();

  // launcher_swap.cpp
  Ref<Object> createFirstBall(Vec2 position);
  void ChangeBoost();
  // Makes the booster of the bubble that went into the launcher; given none when the level was won before it got in.
  using BoosterMaker = std::function<void(Ref<Object> loaded)>;
  // Put a booster into the launcher, or take it out. True means that the action will run, once the bubble to be
  // changed is in the launcher slot (going in) or the next-bubble slot (going out); false that nothing happens, as
  // when a booster is asked for once the level is won.
  bool ChangeBoostNewAnimation(BoosterMaker makeBooster);
  bool RcoverChangeBoostNewAnimation(BoosterMaker makePlain);
  bool GetIsChangingBoost() const { return IsChangingBoost; }
  static void UpdateBallLayer(const Object& bubble, int order);

  // color_census.cpp
  void OverrideGetColorsInGame();
  void SetColorsForNewBall();
  static BallColor GetBallColorType(const std::string& tag);

  // combo.cpp
  int ComboCount() const { return _ComboCount; }
  void AddComboCount();
  void InitComboCount();
  void ShotBallNumberUpdate() { ++ShotBallNumber; }
  int shotsFired() const { return ShotBallNumber; }
  void DestroyBugs();

  // score_popup.cpp: every point enters the score through one of these.
  void PopupScore(int value, Vec2 position);
  void PopupScore(const std::string& value, Vec2 position, float scale, const std::optional<TextStyle>& mFont);

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

  void resolveLandedBubble();
  bool goalIsMet() const;
  bool outOfMoves() const;
  void testWinAndLoss();
  Routine IE_FaildDelayCheck();
  void updateStars();
  void ActiveStarts(int index);

  Routine Overrid_destroyAloneBall(Ref<Object> shot);
  Routine CheckOnceBout();
  Routine IE_checkTopStart();

  void clearTheLauncher();
  bool onlyCentreIsLeft() const;
  bool wheelIsFree() const;
  Routine CheckFreeChickenCor();
  Routine RoundGiftFlyAnimation();
  Routine IE_CenterballContral(Ref<Object> centreBubble);

  // What the two slots held before: one bubble is now bound for the launcher, the other leaves it.
  struct Exchange {
    Ref<Object> arriving;
    Ref<Object> leaving;
  };
  Exchange exchangeSlots(int arrivingOrder, int leavingOrder);
  bool mayExchange() const;
  void insertBooster(BoosterMaker makeBooster);
  void DelayUpdateChangingBoost() { IsChangingBoost = false; }

  Routine CheckColors();

  Ref<Grid> BoxCatapult_Grid;
  Ref<Grid> BoxSecond_Grid;
  Ref<Object> mEampCheckball;
  bool mDestoryCoring = false;
  std::array<bool, 3> StartsActives{};
  RoutineHandle shotRemoval_;
  RoutineHandle lossCheck_;
  RoutineHandle topStarCheck_;
  int BoutCount = 0;  // post-landing sequences that have ended since the field was last at rest
  int LastBoutCount = 0;
  bool RoundModeWinBanClick = false;
  bool finaleBegun_ = false;
  bool IsChangingBoost = false;
  int _ComboCount = 0;
  int ShotBallNumber = 0;
  int ShotballNumber_ComboDistance = 0;  // ShotBallNumber at the last break
};
