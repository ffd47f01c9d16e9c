/*
 * Gives each place its role by name and keeps its occupant in step with the ball component. Busy
 * takes a bubble in through hold, then sets its drawing order, its link back to this cell and the
 * goal marks. Contacts can also fill an empty place.
 */
#include "board/grid.h"

#include "board/bubble_look.h"
#include "board/game_constants.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "shell/function_manager.h"
#include "specials/top_stars.h"

namespace {

bool waitsInLauncher(Ref<Object> bubble) {
  mainscript& turn = *mainscript::Instance;
  // Both slots are asked because their bubbles must not get the field's drawing order.
  return bubble == turn.GetBoxCatapult_Grid()->Busy() || bubble == turn.GetBoxSecond_Grid()->Busy();
}

void orderInField(Ref<Object> bubble) {
  if (bubble->tag() == BallString::BallTagString_centerball) {
    mFunctionManager::AddOrderLayer(bubble, 0);
    mFunctionManager::AddOrderLayer(bubble->find("chi"), sorting::kLauncherBubbleOrder + 1);
  } else if (!waitsInLauncher(bubble)) {
    orderBubble(*bubble, sorting::kFieldBubbleOrder);
  }
}

}  // namespace

void Grid::onStart() {
  const std::string& name = object().name();
  role = name == "boxCatapult" ? Role::Launcher
         : name == "boxSecond" ? Role::Next
         : name == "boxFirst"  ? Role::First
                               : Role::Cell;
  if (role != Role::Launcher) return;
  _Ball = findObject("-Meshes/-Ball");
  AutoCheckClickChangeTip();
}

void Grid::hold(Ref<Object> bubble) {
  busy = bubble;
  // CleanBusy clears busy alone, so check busy before relying on this one.
  mbusyBall = bubble ? bubble->get<ball>() : nullptr;
}

void Grid::Busy(Ref<Object> bubble) {
  if (!bubble) return;
  hold(bubble);
  if (!mbusyBall->NotSorting) {
    orderInField(bubble);
    mbusyBall->mesh = object();
  }

  // The goal mark passes both ways: a top cell marks its bubble, and a marked bubble turns its
  // cell into a top cell.
  if (IsTopBox) {
    mbusyBall->isTarget = true;
  } else if (mbusyBall->isTarget) {
    IsTopBox = true;
    GameTopStarManager::Instance().SetDicTopIsHaveStart(*this, false);
  }
}

Ref<Object> Grid::CreatTopStar() const {
  const Ref<Object> star = spawn("Prefabs/TargetStar");
  star->position(object().position());
  return star;
}

void Grid::onContactStay(const Contact& contact) {
  if (!contact.solid) return;
  logInfo("{} is touched by {}", object().name(), contact.other->name());
  // Calls hold, not Busy, so order, mesh and goal marks stay untouched.
  if (!busy && contains(contact.other->name(), "ball")) hold(contact.other);
}
