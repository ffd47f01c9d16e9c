/*
 * Pops a group of bubbles one after another, in an order sorted from the point where the shot
 * landed. Clouds around the group are cleared first, which can add bubbles to it. IsNeedDelay is
 * up from the start until every pop is handed out, and a bout polls it before it looks for loose
 * bubbles. DestoryCoring goes on for the pops and is ended by the last bubble's own call.
 */
#include <algorithm>

#include "board/arithmetic.h"
#include "board/cell_model.h"
#include "board/landing_cells.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "specials/base_ball.h"
#include "specials/elements.h"

using namespace play;

namespace {

constexpr float kPopStagger = 0.03f;
constexpr float kCloudClearing = 0.13f;
constexpr float kSlotReach = 0.75f;

// Adding B, an empty entry and C to a group of A and B gives A, B, C. Each bubble thus gets one
// turn, and the loops below can use every entry untested.
void appendMissing(ball::Bubbles& group, const ball::Bubbles& more) {
  for (const Ref<Object>& bubble : more) {
    if (bubble && std::ranges::find(group, bubble) == group.end()) group.push_back(bubble);
  }
}

std::vector<Ref<Object>> cellsAround(const Object& bubble) {
  const Ref<Object> cell = bubble.get<ball>()->mesh;
  // A bubble whose cell is still the launcher slot has its neighbours looked up by position
  // instead of by cell.
  if (cell == turn().boxCatapult) return GameBallPositionData::Instance().GetNearMesh(cell->position(), kSlotReach);
  return AllMeshsData::Instance().GetNearObjcet(cell);
}

// Blows the clouds off the group's neighbours; those of the popping colour join it. True when there was a cloud.
bool clearCloudsAround(ball::Bubbles& group) {
  AddElement& elements = AddElement::Instance();
  bool cleared = false;
  for (const Ref<Object>& bubble : group) {
    const std::string tag = bubble->tag();
    for (const Ref<Object>& cell : cellsAround(*bubble)) {
      const Ref<Object> neighbour = occupantOf(cell);
      if (!neighbour || neighbour->tag() == tag) continue;
      bool hadCloud = false;
      elements.RemoveMisty(neighbour, tag, hadCloud);
      cleared |= hadCloud;
    }
  }
  // Added only after the loop, because growing the group while it is being walked would invalidate
  // the iteration.
  appendMissing(group, elements.List_WilldestroyBalls_get());
  elements.List_WilldestroyBalls_clean();
  return cleared;
}

// Not a member of the bubble that sets it off: that one may be gone before the waits are over.
Routine popGroup(Ref<Object> trigger, ball::Bubbles candidates, bool isColorBall) {
  mainscript& controller = turn();
  controller.IsNeedDelay = true;
  ball::Bubbles group;
  appendMissing(group, candidates);
  if (clearCloudsAround(group)) co_await seconds(kCloudClearing);
  controller.bounceCounter = 0;
  co_await nextPhysicsStep();

  group = Arithmetic::BubbleSort(group, controller.GetShotBallHitPosition);
  controller.DestoryCoring(true);
  // An empty group has no last bubble to end the sequence, so it ends here.
  if (group.empty()) controller.DestoryCoring(false);
  for (size_t index = 0; index < group.size(); ++index) {
    const bool isLast = index + 1 == group.size();
    if (isLast) controller.EampCheckBall(nullptr);
    // The third bubble, index 2, bursts after 0.06 s; the last of ten after 0.27 s.
    group[index]->get<ball>()->OverrideGrowUp(float(index) * kPopStagger, isLast, isColorBall);
  }
  if (trigger) trigger->get<CircleCollider>()->enabled(false);
  // The bursts may still be waiting, but bubbles that began to pop have already given up their
  // cells, so the fall pass can go ahead.
  controller.IsNeedDelay = false;
}

}  // namespace

Routine ball::DestroyCor(Bubbles group, bool isColorBall) { return popGroup(object(), std::move(group), isColorBall); }
