#include "board/field_scroll.h"

#include "board/arithmetic.h"
#include "board/cell_model.h"
#include "board/level_status.h"
#include "engine/input/input.h"

namespace {

constexpr float MoveTime = 0.65f;
constexpr float kRestingHeight = 0.9f;
constexpr float kSlack = 0.1f;  // the lowest bubble may rest this much higher
// Each step covers a share of what is left, so without this the whole field would creep for ever.
constexpr float kArrived = 0.002f;

// The floor on two screens, by width over height. Other shapes lie on the line through them.
const Vec2 kFloorAt9To16{0.5625f, -0.5f};
const Vec2 kFloorOnTallScreen{0.48128343f, 0.9f};

}  // namespace

float CheckMeshMove::CountLowestHeight() { return floorOn(screen::size()); }

float CheckMeshMove::floorOn(Vec2 screenSize) {
  return Arithmetic::GetEquationY(
      kFloorAt9To16.x, kFloorAt9To16.y, kFloorOnTallScreen.x, kFloorOnTallScreen.y, screenSize.x / screenSize.y);
}

void CheckMeshMove::onStart() {
  Meshes = findObject("-Meshes");
  object().position(Meshes->position());
}

void CheckMeshMove::onFrame() {
  if (IsCouldMove) {
    MoveMeshed(AllMeshsData::Instance().CheckLowestLineStatue(), MoveTime);
  } else {
    // Stopped before this tick's tweens, so that the field is where the aim saw it when the shot left.
    scroll.stop();
  }
}

void CheckMeshMove::MoveMeshed(Ref<Object> lowestBubble, float duration) {
  if (!lowestBubble || GamePlay::Instance->GameStatus() == GameState::Win) return;
  const float tooHighBy = lowestBubble->position().y - kRestingHeight;
  if (tooHighBy > 0 && tooHighBy < kSlack) return;

  const float height = Meshes->position().y;
  const float end = std::max(height - tooHighBy, CountLowestHeight());
  scroll.stop();
  if (std::abs(end - height) > kArrived) scroll = tween::moveY(Meshes, end, duration).ease(Ease::Linear);
}
