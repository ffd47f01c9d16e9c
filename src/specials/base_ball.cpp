/*
 * Links a special bubble with the `ball` beside it and gives the kinds their shared helpers. A
 * kind registers its level reset as its bubbles start, and InitList later runs the registered
 * resets in that order.
 */
#include "specials/base_ball.h"

#include <algorithm>

#include "board/cell_model.h"
#include "board/grid.h"
#include "engine/render/drawable.h"
#include "play/ball.h"

void BaseBall::InitList() {
  for (const LevelReset reset : InitFunction) reset();
}

void BaseBall::AddInitFunction(LevelReset reset) {
  if (std::ranges::find(InitFunction, reset) == InitFunction.end()) InitFunction.push_back(reset);
}

// Lets `ball` find its special behaviour; a kind that overrides onStart has to call this one too
// or stay unlinked.
void BaseBall::onStart() { bubble().mBaseBall = *this; }

void BaseBall::HitLogic(Ref<Object> hitBall, float delayTime) { startRoutine(hitAfter(hitBall, delayTime)); }

Routine BaseBall::hitAfter(Ref<Object> hitBall, float delayTime) {
  co_await seconds(delayTime);
  // The virtual overload, so a delayed hit gets the kind's own answer.
  HitLogic(hitBall);
}

bool BaseBall::isFireBall(Ref<Object> bubble) { return bubble && bubble->get<ball>()->fireBall; }

ball& BaseBall::bubble() const { return *object().get<ball>(); }

Sprite& BaseBall::body() const { return *object().get<Sprite>(); }

Sprite& BaseBall::face() const { return *object().at<Sprite>("chi"); }

std::vector<Ref<Object>> BaseBall::neighbourCells() const {
  return AllMeshsData::Instance().GetNearObjcet(bubble().mesh);
}

void BaseBall::pop(Ref<Object> bubble) { bubble->get<ball>()->OverrideGrowUp(0, false, false); }

Ref<Object> occupantOf(Ref<Object> cell) { return cell->get<Grid>()->Busy(); }

bool isLiveBubble(Ref<Object> bubble) {
  const Ref<ball> state = bubble ? bubble->get<ball>() : nullptr;
  return state && state->isLive();
}
