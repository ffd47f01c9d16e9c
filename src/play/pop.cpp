/*
 * Pops bubbles by two routes: a delayed one with a swell, used by pop sequences, and one without a
 * swell or delay. Both turn away a bubble whose pop has begun or that its special part handles
 * itself. Both then switch off its colliders, show the burst and take it off the count. The small
 * helpers for count, tally, ice and special bubbles also serve the fall, so a change to them
 * affects both ways of leaving the field.
 */
#include "board/bubble_count.h"
#include "board/bubble_look.h"
#include "board/object_pool.h"
#include "common/helpers.h"
#include "common/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "play/ball.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "specials/base_ball.h"
#include "specials/collect_tally.h"
#include "specials/combo_display.h"
#include "specials/elements.h"
#include "specials/top_stars.h"

using namespace play;

namespace {

constexpr float kSwellTime = 0.1f;
constexpr float kRemovalDelay = 0.2f;
constexpr float kScoreTextScale = 0.7f;
constexpr float kBurstLifetime = 2;
constexpr float kPopVolume = 0.5f;

Color splashColorOf(BallColor kind) {
  // Kinds are reduced to their base colour first; one that has none of these five bursts in white.
  switch (baseColorOf(kind)) {
    case BallColor::blue: return rgb(0x3fb0ff);
    case BallColor::green: return rgb(0x6fdc3a);
    case BallColor::red: return rgb(0xff5a4d);
    case BallColor::violet: return rgb(0xbb6cff);
    case BallColor::yellow: return rgb(0xffd22e);
    default: return kWhite;
  }
}

}  // namespace

void ball::OverrideGrowUp(float delayTime, bool isLastBall, bool isColorball) {
  // On the controller, because whatever becomes of this bubble, the sequence has to end.
  if (isLastBall) turn().after(delayTime, [] { turn().DestoryCoring(false); });
  if (Destroyed || popBegun_) return;

  // The first pop is used up on the ice, unless a colour ball caused it. The cover is looked for
  // first, so a bubble without ice does not spend the flag.
  if (iceCover() && !std::exchange(IsCleanIceCube, true)) {
    breakIce();
    if (!isColorball) return;
  }
  if (HadFall) {
    if (isLastBall) leaveCell();
    return;
  }
  if (specialTakesOver()) return;

  popBegun_ = true;
  Destroyed = true;
  stopColliding();
  switchOffEffectChild(false);
  // Given up now and not after the delay, so the cell no longer names a bubble that is still
  // waiting for its turn to burst.
  leaveCell();
  leaveGoalStar();
  after(delayTime, [this] { burst(); });
}

void ball::burst() {
  tween::scale(object().at("chi"), 0, kSwellTime);
  tween::scale(object(), GetGameData::BallBoomScale, kSwellTime).then([this] { showBubble(object(), false); });
  showPop();
  takeOffCount();
  // A bubble that is already due to be removed elsewhere gets its burst and leaves the count, but
  // is neither tallied nor removed here, unless IsStopTopBorder is set.
  const bool removedByAnother = turn().isAboutToRemove(object()) || AddElement::Instance().IsBallEfectting(object());
  if (removedByAnother && !IsStopTopBorder) return;
  tally();
  // The 0.2 s outlast the swell of 0.1 s, so the bubble is hidden before it goes.
  removeAfter(object(), kRemovalDelay);
}

void ball::growUp() { startRoutine(explode()); }

// The pop without a swell. The bubble keeps its cell until it is removed.
Routine ball::explode() {
  // Destroyed is no use as a guard here: MDestroy() sets it just before it calls growUp(), so
  // testing it would stop those pops.
  if (popBegun_ || specialTakesOver()) co_return;
  popBegun_ = true;
  stopColliding();
  object().at<Sprite>("chi")->enabled(false);
  if (fireBall) object().get<Sprite>()->enabled(false);
  switchOffEffectChild(true);
  showPop();
  leaveGoalStar();
  takeOffCount();
  turn().forgetResolvedShot(object());
  tally();
  removeAfter(object(), kRemovalDelay);
}

void ball::DestroySingle(Ref<Object> bubble) {
  if (specialTakesOver()) return;
  turn().MDestroy(bubble);
}

void ball::tally() {
  // A bubble can reach this from a fall and from a pop; the flag makes it count once.
  if (!std::exchange(tallied_, true)) GameTypeCollect::Instance().UpdateCollectType(object().tag(), 1, true);
}

// More than a query: each call runs DestroyLogic() again, and the answer is read only afterwards.
// True tells the caller to stop. Callers that must not set it off twice test their own flags
// first.
bool ball::specialTakesOver() {
  const Ref<BaseBall> special = object().get<BaseBall>();
  if (!special) return false;
  special->DestroyLogic();
  return special->IsBreakLogic;
}

void ball::stopColliding() {
  circle()->enabled(false);
  box()->enabled(false);
}

// Whatever was added after the face: a booster's effect or a cover.
void ball::switchOffEffectChild(bool evenCloud) {
  // With fewer than two children there is nothing besides the face to switch off.
  if (object().childCount() < 2) return;
  const Ref<Object> last = object().children().back();
  if (last->name() == "chi") return;
  if (evenCloud || !contains(last->name(), "misty(Clone)")) last->active(false);
  InitScript::Instance->UsingBoostTypeNumber(-1);
}

void ball::leaveCell() {
  const Ref<Grid> cell = mesh ? mesh->get<Grid>() : nullptr;
  // The cell may name another bubble by now, and that one must keep its place.
  if (cell && cell->Busy() == object()) cell->CleanBusy();
}

void ball::leaveGoalStar() {
  if (isTarget && LevelData::Mode == ModeGame::Vertical) GameTopStarManager::Instance().UpdateToStarStatue(mesh, true);
}

void ball::showPop() {
  const Vec2 position = object().position();
  const BallColor kind = object().get<ColorBallScript>()->mainColor;
  turn().GetGameShowCombo()->ShowComboText(std::to_string(GameProperties::ComboGrade), position, kScoreTextScale, kind);

  const Ref<Object> effect = GamePoolManager::Instance().GetItem("Particles/Vfx_Boom (2)", kBurstLifetime, false);
  effect->position(position);
  effect->at<Particles>("Juice")->color = splashColorOf(kind);
  AudioManager::Instance().PlayByName("clearbubble", effect, kPopVolume, 1, false);
}

void ball::takeOffCount() { CleanBallData::UpdateBallNumber(object(), false); }

Ref<Object> ball::iceCover() const { return object().find("iceCube(Clone)"); }

void ball::breakIce() const {
  const Ref<Object> cover = iceCover();
  if (!cover) return;
  const Ref<ClipPlayer> player = cover->at<ClipPlayer>("Icon/iceCubeSpine");
  player->play("default3", false);
  // The cover stays until its clip ends, so iceCover() still finds it meanwhile. For a pop it is
  // IsCleanIceCube that tells that the ice is spent.
  player->completed.connect(*cover, [cover](const std::string&) { cover->remove(); });
  AudioManager::Instance().PlaySound(AudioEnum::iceBreak);
}
