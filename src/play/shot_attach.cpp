#include "board/bubble_count.h"
#include "board/cell_model.h"
#include "board/landing_cells.h"
#include "board/level_builder.h"
#include "board/wheel.h"
#include "common/layers.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "play/shot_sizes.h"
#include "shell/function_manager.h"
#include "specials/base_ball.h"

using namespace play;

namespace {

constexpr float kFirstSearchRadius = 0.2f;
constexpr float kSearchStep = 0.1f;
constexpr float kWidestSearch = 2;
constexpr float kLightningDelay = 0.15f;
constexpr float kTopRowPopDelay = 0.2f;
constexpr float kBorderReach = 0.1f;

std::vector<Ref<Collider>> GetCenterPointNearMeshs(Vec2 centre, float radius) {
  return physics::overlapCircle(centre, radius, layerMask(layer::kCell));
}

// Free, and beside the bubble that stopped the shot, if one did.
bool keepsTheShot(Ref<Object> shown, Ref<Object> touched) {
  if (!shown || !GameBallPositionData::Instance().GetMeshGrid(shown)->TakesAShot()) return false;
  if (!touched) return true;
  const Ref<Object> touchedCell = touched->get<ball>()->mesh;
  if (!touchedCell) return false;
  const std::vector<Ref<Object>> beside = AllMeshsData::Instance().GetNearObjcet(touchedCell);
  return std::ranges::find(beside, shown) != beside.end();
}

}  // namespace

Routine ball::Override_pullToMesh(Ref<Object> otherBall) {
  creatorBall& builder = *creatorBall::Instance;
  builder.EnableGridColliders();
  const Ref<Object> cell = chooseCell(otherBall);
  builder.OffGridColliders();
  if (!cell) {
    DestroySingle(object());
    endTurnWithoutLanding();
    co_return;
  }
  takeCell(*cell);
  co_await nextPhysicsStep();

  turn().animTable.clear();
  PlayHitAnim(object().position(), turn().animTable);
  builder.IsStopBall = true;
  alertSpecialNeighbours();
  AllMeshsData::Instance().AddCircleCollider(circle());
  co_await CheckIsStopTopBorder();
}

// The free cell nearest to the shot, among the first that a widening circle meets. On a wheel the circle starts from
// the touched bubble and must reach past that bubble's own cell, so the shot always ends up beside it.
Ref<Object> ball::chooseCell(Ref<Object> otherBall) {
  // Put on the cell that the aim showed, it stays there. On a wheel a touched bubble still swaying from a landing
  // stands off its own cell, and the circle around it could meet other free cells beside it first.
  const Ref<Object> shown = std::exchange(placedOn_, nullptr);
  if (keepsTheShot(shown, otherBall)) return shown;

  const Vec2 shot = object().position();
  const Vec2 centre = onWheel() && otherBall ? otherBall->position() : shot;
  const size_t fewestCells = onWheel() ? 2 : 1;

  Ref<Object> nearest;
  for (float radius = kFirstSearchRadius; radius <= kWidestSearch && !nearest; radius += kSearchStep) {
    const std::vector<Ref<Collider>> found = GetCenterPointNearMeshs(centre, radius);
    if (found.size() < fewestCells) continue;
    for (const Ref<Collider>& collider : found) {
      Object& cell = collider->object();
      const Ref<Grid> grid = GameBallPositionData::Instance().GetMeshGrid(cell);
      if (!grid) {
        logInfo("pullToMesh");
        DestroySingle(object());
      } else if (grid->TakesAShot() &&
                 (!nearest || glm::distance(cell.position(), shot) < glm::distance(nearest->position(), shot))) {
        nearest = cell;
      }
    }
  }
  return nearest;
}

void ball::takeCell(Object& cell) {
  stopedBall = true;
  findMesh = false;
  const Ref<Grid> grid = cell.get<Grid>();
  if (const Ref<Object> soap = grid->Busy()) consumeSoap(*soap);
  grid->Busy(object());
  if (onWheel()) LockLevelRounded::Instance->Rotate(target, object().position());

  // An outer cell reaches into the wall, which must not get to push the bubble out of it.
  body()->enabled(false);
  body()->removeComponent();
  object().parent(turn().Balls);
  object().position(cell.position());
  CleanBallData::UpdateBallNumber(object(), true);
}

void ball::handOver() {
  stopedBall = false;
  if (!std::exchange(newBall, false)) return;
  object().layer(layer::kBall);
  // Its stopped box reaches past its circle, which would let later shots graze it where the aim's line passes by.
  box()->size(kFieldBox);
  if (mFunctionManager::Instance().GetmGameEffecting() != mFunctionManager::GameEffectType::ColorBall) {
    turn().checkBall = object();
  }
  enabled(false);
}

void ball::alertSpecialNeighbours() {
  for (const Ref<Object>& cell : AllMeshsData::Instance().GetNearObjcet(mesh)) {
    const Ref<Object> neighbour = occupantOf(cell);
    // A bubble that is on its way down still holds its old cell.
    if (!neighbour || neighbour->get<ball>()->falling) continue;
    const Ref<BaseBall> special = neighbour->get<BaseBall>();
    if (!special) continue;
    if (special->mBallType == BallColor::lightning) {
      special->HitLogic(object(), kLightningDelay);
    } else {
      special->HitLogic(object());
    }
  }
}

Routine ball::CheckIsStopTopBorder() {
  co_await seconds(kTopRowPopDelay);
  if (topRowPopsShots() && (IsStopTopBorder || AllMeshsData::Instance().IsFristLineMesh(mesh))) {
    logWarning("碰撞到顶部:销毁{}", object().name());
    OverrideGrowUp(0, false, false);
  }
}

// A bubble that the wheel has turned into its border or into the launcher pops. The shot is on the launcher's layer
// until it is handed over, and a bout that something else starts meanwhile must not take it for a border.
void ball::CheckBallCrossedBorder() {
  const LayerMask borders = layerMask(layer::kWheelBorder, layer::kShot);
  const Object* shot = turn().newBall.get();
  const auto isBorder = [shot](const Ref<Collider>& collider) { return &collider->object() != shot; };
  if (std::ranges::any_of(physics::overlapCircle(object().position(), kBorderReach, borders), isBorder)) {
    OverrideGrowUp(0, false, false);
  }
}
