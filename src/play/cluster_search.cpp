/*
 * Finds the colour group that a shot joins and decides what the turn makes of it. Bubbles touching
 * the shot are found by distance, and each then floods on through the neighbouring cells. One
 * shared list collects the group and also marks what has been visited. A large enough group goes
 * to the turn controller to be popped; a smaller one can break the combo.
 */
#include <algorithm>

#include "board/cell_model.h"
#include "board/level_builder.h"
#include "common/layers.h"
#include "play/ball.h"
#include "play/bouncer.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "specials/base_ball.h"

using namespace play;

namespace {

constexpr size_t kSmallestGroup = 3;
constexpr float kNeighbourReach = 0.9f;

// A field bubble named as a rainbow matches whatever is shot.
void recolorRainbows(const std::string& tag) {
  const creatorBall& builder = *creatorBall::Instance;
  for (const Ref<Grid>& cell : builder.GetGameMeshGrid()) {
    const Ref<Object> bubble = cell->Busy();
    if (!bubble || bubble->layer() != layer::kBall) continue;
    if (contains(builder.GetGameNameFormObject(creatorBall::DicNameObjectType::ball, bubble), "Rainbow")) {
      bubble->tag(tag);
    }
  }
}

void addTouching(const Object& shot, const std::string& tag, ball::Bubbles& cluster) {
  for (const Ref<Object>& candidate : turn().Balls->children()) {
    const float distance = glm::distance(candidate->position(), shot.position());
    // Distance 0 leaves out the shot itself, which may be among the children.
    if (distance == 0 || distance > kNeighbourReach || candidate->tag() != tag) continue;
    if (std::ranges::find(cluster, candidate) == cluster.end()) cluster.push_back(candidate);
    candidate->get<bouncer>()->checkNextNearestColor(cluster);
  }
}

// The shot first, then all of its colour that it is joined to.
ball::Bubbles clusterOf(Object& shot) {
  ball::Bubbles cluster{shot};
  const std::string tag = shot.tag();
  if (tag == BallString::BallTagString) return cluster;  // a booster has no colour

  // This must precede the searches, which compare tags.
  recolorRainbows(tag);
  // addTouching wants an exact tag, so clouded bubbles need a pass of their own: "violet" also
  // looks for "violetmisty". A tag without a clouded kind skips it.
  if (const std::string clouded = tag + "misty"; parseEnum<BallColor>(clouded)) {
    addTouching(shot, clouded, cluster);
  } else {
    logInfo("查找不到,{}misty类型", tag);
  }
  addTouching(shot, tag, cluster);
  return cluster;
}

}  // namespace

void ball::checkNearestColor() {
  mainscript& controller = turn();
  Bubbles cluster = clusterOf(object());
  if (cluster.size() >= kSmallestGroup) {
    controller.AddComboCount();
    controller.startRoutine(DestroyCor(std::move(cluster), false));
    controller.CheckFreeChicken();
    return;
  }
  ++controller.bounceCounter;
  // The exchange clears the flag as it reads it, so landing beside an effect bubble spares the
  // combo only once.
  if (!ThisBallIsEffect && !std::exchange(IsTriggerEffectBall, false)) controller.InitComboCount();
}

void bouncer::checkNextNearestColor(std::vector<Ref<Object>>& cluster) const {
  for (const Ref<Object>& cell : AllMeshsData::Instance().GetNearObjcet(object().get<ball>()->mesh)) {
    const Ref<Object> neighbour = occupantOf(cell);
    if (!neighbour || !joinsGroup(object().tag(), neighbour->tag())) continue;
    if (std::ranges::find(cluster, neighbour) != cluster.end()) continue;
    // Listed before the recursion; otherwise two joined neighbours would call each other without
    // end.
    cluster.push_back(neighbour);
    neighbour->get<bouncer>()->checkNextNearestColor(cluster);
  }
}
