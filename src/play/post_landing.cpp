#include "board/cell_model.h"
#include "board/field_scroll.h"
#include "board/game_switches.h"
#include "common/layers.h"
#include "play/ball.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "shell/character_animation.h"
#include "specials/color_changer.h"
#include "specials/combo_display.h"
#include "specials/elements.h"
#include "specials/top_stars.h"

using namespace play;

namespace {

constexpr float kPopPolling = 0.05f;
constexpr float kElementPause = 0.3f;  // for clouds to clear before their bubbles fall
constexpr float kSwapReopens = 0.5f;
constexpr float kBoutTick = 0.5f;
constexpr float kTopStarDelay = 0.5f;
constexpr int kFallWorthACheer = 9;

ball::Bubbles looseBubbles() {
  AllMeshsData& cells = AllMeshsData::Instance();
  return onWheel() ? cells.RoundeMode_CheckFallBalls() : cells.CheckIndependentList();
}

void cheer() {
  using Pose = SpineAnimationManager::PeopleSpienStatue;
  SpineAnimationManager& bear = SpineAnimationManager::Instance();
  bear.ContralPeopleAnimation(Pose::Like, false, true);
  bear.ContralPeopleAnimation(Pose::Respiratory, true, false);
}

}  // namespace

void mainscript::OverrideDestroyAloneBall(Ref<Object> shot) { startRoutine(Overrid_destroyAloneBall(shot)); }

// One run of this is a bout. Special bubbles start further ones, which may overlap the shot's own, or come while a
// fire bubble still burns its way through the field: only the shot's own bout lets the next shot go.
Routine mainscript::Overrid_destroyAloneBall(Ref<Object> shot) {
  if (shot && newBall2 == shot) newBall2 = nullptr;
  while (IsNeedDelay) co_await seconds(kPopPolling);

  AddElement& elements = AddElement::Instance();
  elements.StartElementEffect();
  ball::Bubbles loose = looseBubbles();
  if ((onWheel() || !loose.empty()) && elements.CheckEffect(loose)) {
    co_await seconds(kElementPause);
    elements.IsPlayEffectAnimation = false;
    loose = looseBubbles();
  }

  if (onWheel() || !loose.empty()) destroy(loose);
  if (onWheel()) {
    CheckBallsBorderCross();
    destroy(looseBubbles());
  }

  if (shot && newBall == shot) newBall = nullptr;
  // The swap reopens for this turn only: not under a shot still in flight, nor for a shot fired since.
  after(kSwapReopens, [this, turn = shotsFired()] {
    if (shotsFired() == turn && !newBall) MGameSwitch::LeadManager::CouldChangeBall();
  });
  CheckTopStartStatue();
  const auto scroll = findObject<CheckMeshMove>("StartFallMesh");
  if (scroll && !newBall) scroll->IsCouldMove = true;
  ++BoutCount;
}

void mainscript::destroy(std::vector<Ref<Object>> bubbles) {
  bounceCounter = 0;
  int fallCount = 0;
  for (const Ref<Object>& bubble : bubbles) {
    if (!bubble) continue;
    if (bubble->name().starts_with(kBubbleName) && bubble->layer() != layer::kFalling) bubble->layer(layer::kDefault);
    const Ref<ball> state = bubble->get<ball>();
    if (state->Destroyed) continue;
    state->StartFall();
    ++fallCount;
  }
  GetGameShowCombo()->ShowComboAnimation(fallCount);
  if (fallCount >= kFallWorthACheer) cheer();
  CheckFreeChicken();
}

void mainscript::MDestroy(Ref<Object> bubble) {
  if (!bubble) return;
  if (bubble->name().starts_with(kBubbleName)) bubble->layer(layer::kDefault);
  bounceCounter = 0;
  const Ref<ball> state = bubble->get<ball>();
  state->Destroyed = true;
  state->growUp();
}

// The turn is over once a whole tick passes without a further bout, and its shot has landed. The notice also lifts
// the ban on shooting.
Routine mainscript::CheckOnceBout() {
  while (true) {
    if (BoutCount != 0 && BoutCount == LastBoutCount && !newBall) {
      BoutCount = 0;
      Ball_ChangeColorBall::Notif();
    }
    LastBoutCount = BoutCount;
    co_await seconds(kBoutTick);
  }
}

void mainscript::CheckTopStartStatue() {
  topStarCheck_.stop();
  topStarCheck_ = startRoutine(IE_checkTopStart());
}

Routine mainscript::IE_checkTopStart() {
  co_await seconds(kTopStarDelay);
  GameTopStarManager::Instance().CheckTopStarStatue();
}
