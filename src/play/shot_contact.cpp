/*
 * Decides what a flying shot does when it touches something: it passes through, burns, flies on or
 * stops. Both contact callbacks lead to Triggerlogic, which ignores touches while setTarget is
 * off, that is before the launch and after StopBall. A touched bubble goes through the soap and
 * graze tests first; then StopBall halts the shot and starts the routine that gives it a cell. The
 * predicted cell is held in releasedFor_ until placeOnPredicted passes it to placedOn_, which
 * chooseCell reads.
 */
#include "aiming/booster_overlay.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/object_pool.h"
#include "common/shot_rule.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "play/shot_sizes.h"
#include "shell/audio_manager.h"
#include "shell/character_animation.h"
#include "shell/function_manager.h"
#include "specials/collect_tally.h"
#include "specials/combo_display.h"
#include "specials/elements.h"
#include "specials/obstacles.h"

using namespace play;

namespace {

constexpr float kGrazeBeyond = 1;  // a touch this far from the predicted cell does not stop the shot
constexpr float kElementReach = 0.79f;
constexpr float kElementChainReach = 0.75f;
constexpr float kSoapBurstLifetime = 1.5f;

const char* spelled(bool value) { return value ? "True" : "False"; }

}  // namespace

void ball::onContact(const Contact& contact) { Triggerlogic(*contact.other); }

// A lasting touch counts once each time EampCollider2d is cleared, as finishSnap does for a shot
// waiting in its cell.
void ball::onContactStay(const Contact& contact) {
  if (!std::exchange(EampCollider2d, true)) Triggerlogic(*contact.other);
}

void ball::Triggerlogic(Object& other) {
  if (!setTarget || launcherBubble() == other) return;
  const std::string& ownName = object().name();
  if (contains(other.name(), kBubbleName) && !contains(ownName, "bug")) {
    touchBubble(other);
  } else if (ownName.starts_with("bug") && other.name().starts_with(kBubbleName)) {
    logError("{}", other.name());
    if (other.tag() == object().tag()) other.remove();
  } else if (other.name() == "TopBorder") {
    touchTopBorder();
  }
}

void ball::touchBubble(Object& other) {
  // Soap is tested before the predicted place is taken: a shot that passes through must not be
  // moved onto its cell yet.
  if (letsAShotThrough(other.tag())) return consumeSoap(other);
  if (!fireBall && !takePredictedPlace()) return;
  if (other.get<ball>()->enabled()) {
    // It flies on from that cell, and keeps no claim to it.
    placedOn_ = nullptr;
    return;
  }
  if (other.tag() == "black_hole" && status() == GameState::Playing) DestroySingle(object());
  logWarning("校验是否碰撞到顶部");
  if (fireBall) {
    burn(other);
  } else {
    StopBall(true, other);
  }
}

void ball::consumeSoap(Object& soap) {
  // Raised at the first touch, so that a further contact or the cast in consumeSoapAhead cannot
  // score the same soap twice.
  if (std::exchange(soap.get<ball>()->Destroyed, true)) return;
  logWarning("途中碰到soap");
  const TextStyle& font = turn().GetGameShowCombo()->GetFont(GameShowCombo::AllNumberFontType::soap);
  turn().PopupScore(std::to_string(GameProperties::ComboGrade), soap.position(), 1, font);
  GamePoolManager::Instance().GetItem("Particles/SoapBurst", kSoapBurstLifetime, false)->position(soap.position());
  GameTypeCollect::Instance().UpdateCollectType(GameTypeCollect::GameCollectType::soap, 1, true);
  const Ref<Ball_Soap> film = soap.get<Ball_Soap>();
  // CheckIsStopTopBorder reads this flag after the landing and pops the shot in the modes where
  // topRowPopsShots holds.
  if (film && !isColorShot()) IsStopTopBorder = film->IsTopBorderSoap();
  soap.remove();
  IsDestroySoap = true;
}

// False when the shot has only grazed a bubble on its way there.
bool ball::takePredictedPlace() {
  const Ref<Object> predicted = aimedCell();
  // With no free predicted cell the touch itself stops the shot, and chooseCell searches for a
  // free one.
  if (!predicted) return true;
  // With the cell at (0, 3), a touch at (0.6, 1.8) is about 1.34 away and the shot flies on; at
  // (0.3, 2.4) it is about 0.67 away and the shot is placed. On a wheel, or after soap, distance
  // does not matter.
  if (!IsDestroySoap && !onWheel() && glm::distance(predicted->position(), object().position()) > kGrazeBeyond) {
    return false;
  }
  placeOnPredicted(predicted);
  return true;
}

void ball::placeOnPredicted(Ref<Object> predicted) {
  const Vec2 cell = predicted->position();
  if (!IsHitTopBorder) {
    object().position(cell);
    placedOn_ = predicted;
  }
  if (cell.x > kParkedLeftOf) {
    turn().GetGameShowCombo()->ShotBallPostion = cell;
  } else {
    logError("this is bug");
  }
  // The prediction is used up: aimedCell gives nothing from here on, so a later touch cannot move
  // the shot again.
  releasedFor_ = nullptr;
  GameBallPositionData::Instance().GetmNextBall = nullptr;
}

void ball::burn(Object& other) {
  if (survivesBlasts(other.tag())) return;
  // The limit drops before it is tested: at 3, two touches burn and the third ends in
  // FireDestroyLogic. Bubbles that survive blasts have returned above and cost nothing.
  if (--mFireBallLimit < 1) return FireDestroyLogic();
  if (const Ref<BaseBall> special = other.get<ball>()->mBaseBall) {
    special->HitLogic(object());
  } else if (!AddElement::IsContainsEffect(other.tag())) {
    DestroySingle(other);
  }
}

void ball::touchTopBorder() {
  logWarning("TopBorder");
  if (onWheel()) {
    // On a wheel the ceiling does not end the flight; triggerEnter turns the shot back down, and
    // placeOnPredicted then leaves it where it strikes.
    IsHitTopBorder = true;
    return;
  }
  const bool topRowPops = topRowPopsShots();
  if (topRowPops) {
    logInfo("ModeGame.CleanAllBall:{}", spelled(findMesh));
    logError("碰撞到顶部");
    IsStopTopBorder = true;
  } else {
    logInfo("{}", spelled(findMesh));
  }
  if (findMesh) return;

  // A shot being drawn onto its cell belongs there, though a fast one can reach the border before the snap is over.
  if (IsStartMove) {
    if (const Ref<Object> predicted = aimedCell()) placeOnPredicted(predicted);
  }
  StopBall(true);
  if (topRowPops) logInfo("fireball:{}", spelled(fireBall));
  if (!fireBall) return;
  logError("destorFireball");
  BoostMaskContral::GetBoostMaskContral()->HidePanel();
  if (topRowPops) {
    launched = false;
    turn().checkBall = object();
    creatorBall::Instance->IsStopBall = true;
  }
  turn().startRoutine(DestroyCor(fireballArray, false));
}

// Without a touched bubble, as at the ceiling, chooseCell searches around the shot itself.
void ball::StopBall(bool pulltoMesh, Ref<Object> otherBall) {
  launched = true;
  setTarget = false;
  findMesh = true;
  releasedFor_ = nullptr;
  mainscript::lastBall = object().position();
  body()->velocity = Vec2(0);
  // This sets the box to its snapped size, so the smaller stopped size must follow it. It also
  // ends a running snap and gives the field's circles back their full radius.
  DelayUpdateRidus();
  box()->size(kStoppedBox);

  if (MGameSwitch::GetChangeBallEffect) {
    if (isColorShot()) burstAsRainbow();
    queueElementChain();
  } else if (object().get<Sprite>()->picture->path == boosts.front()) {
    DestroyAround(false);
    BoostMaskContral::GetBoostMaskContral()->HidePanel();
  }
  if (pulltoMesh) startRoutine(Override_pullToMesh(otherBall));
  target = Vec2(0);
}

void ball::burstAsRainbow() {
  logInfo("ColorBall");
  SpineAnimationManager::Instance().PlayColorballSpineAnimation(object().position());
  AudioManager::Instance().PlaySound(AudioEnum::rainbowExplode);
  DestroyAround(true);
  BoostMaskContral::GetBoostMaskContral()->HidePanel();
  // handOver withholds the shot from checkBall while the ColorBall effect is on, so the effect
  // ends here.
  mFunctionManager::Instance().GetmGameEffecting(mFunctionManager::GameEffectType::None);
}

void ball::queueElementChain() {
  Bubbles beside;
  AddElement::GetNearElementEffectBall(object(), kElementReach, beside);
  Bubbles chain;
  // The elements beside the shot are starting points; what gets queued is what the second, shorter
  // reach finds around each of them.
  for (const Ref<Object>& element : beside) AddElement::GetNearElementEffectBall(element, kElementChainReach, chain);
  if (!chain.empty()) IsTriggerEffectBall = true;
  for (const Ref<Object>& element : chain) AddElement::Instance().AddWilldestroyEffectList(element);
}
