#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/ball_color.h"
#include "common/prelude.h"
#include "engine/animation/tween.h"

class BaseBall;
enum class BoostType;

// On every bubble: how it is shot, lands, pops and falls. It is enabled only in the launcher and in flight.
class ball final : public Component {
 public:
  using Bubbles = std::vector<Ref<Object>>;
  using WobbleTable = std::unordered_set<Ref<Object>>;

  // The pictures of the rainbow and the fire bubble, for when boosters are shown without their effects.
  static inline const std::vector<std::string> boosts{"boosters/rainbow", "boosters/fire"};

  Ref<Object> mesh;         // the cell that holds it
  Ref<BaseBall> mBaseBall;  // what makes it special; empty on a plain bubble
  bool isTarget = false;    // it hangs in a goal cell of the top row
  bool NotSorting = false;  // its cell leaves its drawing order alone
  bool newBall = false;     // it has arrived in the launcher and may be shot
  bool setTarget = false;   // in flight
  bool HadShoot = false;
  bool fireBall = false;
  bool Destroyed = false;  // popped
  bool falling = false;
  std::optional<BallColor> censusColor;  // what its tag said when the colour census first met it

  bool GetHadFallStatue() const { return HadFall; }
  bool GetIsHitTopBorder() const { return IsHitTopBorder; }
  bool isLive() const { return !Destroyed && !HadFall; }
  int HitBug1() const { return HitBug; }
  void HitBug1(int hits);

  // shot_launch.cpp
  static bool CheckIsCouldShot();
  // Whether a release with an open aim would fire this bubble now.
  bool readyToFire() const;
  void PushBallAFterWin();

  // shot_attach.cpp
  void CheckBallCrossedBorder();

  // cluster_search.cpp
  void checkNearestColor();

  // pop_sequence.cpp: start it on the turn controller, which outlives this bubble.
  Routine DestroyCor(Bubbles group, bool isColorBall);

  // pop.cpp
  void OverrideGrowUp(float delayTime, bool isLastBall, bool isColorball);
  void growUp();
  void DestroySingle(Ref<Object> bubble);
  // Adds it to the level's collect tally; only the first call counts.
  void tally();

  // wobble.cpp
  void PlayHitAnim(Vec2 landing, WobbleTable& table);

  // fall.cpp
  void StartFall();
  void StartFall(float delayTime, bool IsLightning, float iceCubeDelaytime);
  void SplashDestroy();

  // booster_bubble.cpp
  void SetBoost(BoostType type);
  void RecoverBoost();
  void FireDestroyLogic();
  void DestroyAround(bool isColorBall);
  void DestroyAround(float radius);
  Bubbles GetDestroyLine() const;

 private:
  void onCreate() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContact(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;

  Ref<Body> body() const;
  Ref<CircleCollider> circle() const;
  Ref<BoxCollider> box() const;
  bool isColorShot() const;
  void StarPlayChiAnimation();
  void DelayPlayChiAnimation();

  bool mayLeaveLauncher() const;
  void BallShot();
  void playLaunchSound() const;
  void pushTowards(Vec2 pointer);
  void payForShot() const;
  void closeTurn();

  bool speedIsGoverned() const;
  void clampSpeed();
  void triggerEnter();
  void mirrorAtWall();
  void CanceltouchedSide();
  bool fireHasLeftField() const;
  void AutoFlyTargetBallPos();
  void consumeSoapAhead(float distance);
  void finishSnap();
  void DelayUpdateRidus();
  void CountPosition();
  void endTurnWithoutLanding();
  Ref<Object> aimedCell() const;

  void Triggerlogic(Object& other);
  void touchBubble(Object& other);
  void consumeSoap(Object& soap);
  bool takePredictedPlace();
  void placeOnPredicted(Ref<Object> predicted);
  void burn(Object& other);
  void touchTopBorder();
  void StopBall(bool pulltoMesh, Ref<Object> otherBall = {});
  void burstAsRainbow();
  void queueElementChain();

  Routine Override_pullToMesh(Ref<Object> otherBall);
  Ref<Object> chooseCell(Ref<Object> otherBall);
  void takeCell(Object& cell);
  void handOver();
  void alertSpecialNeighbours();
  Routine CheckIsStopTopBorder();

  bool specialTakesOver();
  void stopColliding();
  void switchOffEffectChild(bool evenCloud);
  void leaveCell();
  void leaveGoalStar();
  void showPop();
  void takeOffCount();
  void burst();
  Routine explode();

  Ref<Object> iceCover() const;
  void breakIce() const;

  void PlayHitAnimCorStart(Vec2 from, float force, WobbleTable& table);
  Routine PlayHitAnimCor(Vec2 from, float force);
  Routine slide(Vec2 to, float duration);

  void leaveField();
  void giveToGravity();
  Routine removeBelowCups();
  Routine FlyToTarget();

  Vec2 target{0};  // where the pointer was at the launch
  bool launched = false;
  bool touchedTop = false;
  bool touchedSide = false;
  bool IsStartMove = false;  // the snap onto the predicted cell has begun
  Ref<Object> releasedFor_;  // the cell that the aim showed when it was shot, until it stops
  Ref<Object> placedOn_;     // that cell, once the shot has been put on it at its contact
  Tween snap_;
  bool EampCollider2d = false;  // a lasting contact has had its one hearing
  bool findMesh = false;        // stopped, and looking for a cell
  bool stopedBall = false;      // has taken a cell, and is not handed over yet
  bool IsHitTopBorder = false;
  bool IsStopTopBorder = false;
  bool IsDestroySoap = false;
  bool IsTriggerEffectBall = false;  // landed beside a bomb or lightning bubble
  bool ThisBallIsEffect = false;     // shot as a booster
  bool IsCleanIceCube = false;
  bool HadFall = false;
  bool animStarted = false;
  bool popBegun_ = false;
  bool tallied_ = false;
  int HitBug = 0;
  int mFireBallLimit = 50;  // the bubbles that a fire bubble may still touch
  Bubbles fireballArray;
  std::string LastTag;  // its tag before it became a booster
};
