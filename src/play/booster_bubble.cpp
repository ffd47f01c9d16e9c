#include <algorithm>

#include "aiming/booster_overlay.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/level_builder.h"
#include "common/boost_type.h"
#include "common/layers.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/bubble_tags.h"
#include "play/running_level.h"
#include "shell/function_manager.h"
#include "specials/collectable.h"
#include "specials/combo_display.h"
#include "specials/elements.h"

using namespace play;

namespace {

using Effect = mFunctionManager::GameEffectType;

constexpr float kRainbowReach = 1;
// A rim that only touches the circle is not reached. Bubbles two cells along the row lie 1.34 from the centre, their
// rims exactly on the circle, which rounding puts a ten-millionth inside on one side and outside on the other. The
// least that any rim really reaches in is 0.0004: two rows up or down and one column aside, 1.33959 from the centre.
// The margin stands well clear of both.
constexpr float kTouchMargin = 1e-5f;

void wearEffect(Object& bubble, const char* templatePath, Effect type) {
  const Ref<Object> effect = spawn(templatePath, bubble);
  if (!MGameSwitch::GetChangeBallEffect) return;
  mFunctionManager& hub = mFunctionManager::Instance();
  hub.GetGameEffect(effect);
  hub.GetmGameEffecting(type);
  if (type == Effect::ColorBall) hub.UpdateLayerGameEffect();
}

// Those whose rims reach into the circle, each once, and not the one in the middle.
ball::Bubbles bubblesAround(const Object& centre, float radius) {
  ball::Bubbles found;
  const float reach = radius - kTouchMargin;
  for (const Ref<Collider>& collider : physics::overlapCircle(centre.position(), reach, layerMask(layer::kBall))) {
    const Ref<Object> bubble = collider->object();
    if (bubble.get() != &centre && std::ranges::find(found, bubble) == found.end()) found.push_back(bubble);
  }
  return found;
}

}  // namespace

void ball::SetBoost(BoostType type) {
  mFunctionManager::Instance().AddListBall(object());
  LastTag = object().tag();
  object().tag(BallString::BallTagString);
  if (!MGameSwitch::GetChangeBallEffect) object().get<Sprite>()->picture = loadPicture(boosts.at(int(type) - 1));

  if (type == BoostType::FireBallBoost) {
    wearEffect(object(), "Particles/Fireball", Effect::FireBall);
    circle()->enabled(false);
    fireBall = true;
    fireballArray.push_back(object());
  } else if (type == BoostType::ColorBallBoost) {
    wearEffect(object(), "Particles/Rainbow", Effect::ColorBall);
  }
}

void ball::RecoverBoost() {
  mFunctionManager& hub = mFunctionManager::Instance();
  if (const Ref<Object> effect = hub.GetGameEffect()) effect->remove();
  hub.GetmGameEffecting(Effect::None);
  object().tag(LastTag);
  fireBall = false;
  fireballArray.clear();
  turn().BallIsBoost = false;
}

void ball::FireDestroyLogic() {
  mainscript& controller = turn();
  if (controller.ComboCount() > 0) controller.GetGameShowCombo()->ShotBallPostion = Vec2(0);
  controller.AddComboCount();
  controller.CheckFreeChicken();
  launched = false;
  setTarget = false;
  BoostMaskContral::GetBoostMaskContral()->HidePanel();
  DestroySingle(object());
  controller.checkBall = object();
  creatorBall::Instance->IsStopBall = true;
  controller.OverrideDestroyAloneBall(object());
}

void ball::DestroyAround(bool isColorBall) {
  Bubbles group{object()};
  for (const Ref<Object>& bubble : bubblesAround(object(), kRainbowReach)) {
    const Ref<ball> state = bubble->get<ball>();
    const Ref<BaseBall> special = state->mBaseBall;
    if (special && (special->mBallType == BallColor::bomb || special->mBallType == BallColor::lightning)) {
      state->OverrideGrowUp(0, false, false);
    } else if (AddElement::IsContainsEffect(bubble->tag())) {
      AddElement::Instance().ElementEffect(bubble);
    } else if (!survivesBlasts(bubble->tag()) && !bubble->get<Ball_Collect>()) {
      group.push_back(bubble);
    }
  }
  mainscript& controller = turn();
  controller.AddComboCount();
  // The pops are handed out before this shot is resolved, and must spread from it, not from the shot before.
  controller.GetShotBallHitPosition = object().position();
  controller.startRoutine(DestroyCor(std::move(group), isColorBall));
}

void ball::DestroyAround(float radius) {
  Bubbles group{object()};
  for (const Ref<Object>& bubble : bubblesAround(object(), radius)) {
    if (!survivesBlasts(bubble->tag())) group.push_back(bubble);
  }
  turn().startRoutine(DestroyCor(std::move(group), false));
}

ball::Bubbles ball::GetDestroyLine() const {
  Bubbles row;
  for (const Ref<Object>& cell : AllMeshsData::Instance().GetLineMesh_OnMesh(mesh)) {
    if (const Ref<Object> bubble = occupantOf(cell)) row.push_back(bubble);
  }
  return row;
}
