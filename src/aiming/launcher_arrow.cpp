#include "aiming/launcher_arrow.h"

#include "aiming/aim.h"
#include "aiming/aim_state.h"
#include "board/game_switches.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"

namespace {

constexpr float kLeastHeight = 0.5f;  // of the pointer above the arrow
constexpr int kSparkleLimit = 100;

}  // namespace

void BallShotPoint::onStart() {
  StartPoint = object().position();
  for (const Ref<Particles>& sparkles : PRS) {
    sparkles->stop();
    sparkles->emission.limit = kSparkleLimit;
    sparkles->emission.autoplay = false;
  }
}

void BallShotPoint::onFrame() {
  if (aim::suspended()) {
    if (std::exchange(Draw, false)) close();
    return;
  }

  if (MGameSwitch::IsBanGameingClickShot || input::released()) {
    Draw = false;
  } else if (input::held() && !MGameSwitch::LeadManager::IsBanChangeBall) {
    Draw = true;
  }
  Draw ? followPointer() : close();
}

void BallShotPoint::followPointer() {
  const Vec2 offset = aim::pointer() - StartPoint;
  if (offset.y <= kLeastHeight) return close();

  MGameSwitch::CloseLineOnAngle(false);
  object().rotation(angleOf(offset) - 90);
  open();
}

void BallShotPoint::open() {
  if (HadOpen || !aim::launcherBubble()) return;
  HadOpen = true;
  for (const Ref<Particles>& sparkles : PRS) {
    sparkles->color = aim::launcherColor().value_or(sparkles->color);
    sparkles->play();
  }
  DrawLine::GetDraswLine()->ShowTargetPoint();
  DrawLine::GetDraswLine()->GetPrefabPoint()->active(true);
}

void BallShotPoint::close() {
  MGameSwitch::CloseLineOnAngle(true);
  if (!std::exchange(HadOpen, false)) return;
  for (const Ref<Particles>& sparkles : PRS) sparkles->stop();
  DrawLine::GetDraswLine()->CloseTargetpoint();
  DrawLine::GetDraswLine()->GetPrefabPoint()->active(false);
}
