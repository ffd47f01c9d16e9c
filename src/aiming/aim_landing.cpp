#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "aiming/aim.h"
#include "aiming/booster_overlay.h"
#include "board/cell_model.h"
#include "board/game_switches.h"
#include "board/landing_cells.h"
#include "board/level_data.h"
#include "common/shot_rule.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "specials/base_ball.h"
#include "specials/bee_hits.h"

namespace {

constexpr Vec2 defaultpos{-100, -100};
constexpr Vec2 mRound_TopPos{0, 10};
constexpr Vec2 EffecetBallDefaultPos{5.72f, 1};

// The free cell nearest to the hit: beside the bubble that was hit, or else in the top row.
Ref<Object> landingCellFor(const CastHit& hit, bool soapIsFree) {
  const Ref<ball> bubble = hit.object->get<ball>();
  const AllMeshsData& field = AllMeshsData::Instance();

  Ref<Object> nearest;
  float shortest = std::numeric_limits<float>::max();
  for (const Ref<Object>& cell : bubble ? field.GetNearObjcet(bubble->mesh) : field.GetLineMesh(0)) {
    const Ref<Object> occupant = occupantOf(cell);
    if (occupant && !(soapIsFree && letsAShotThrough(occupant->tag()))) continue;
    const float distance = glm::distance(cell->position(), hit.point);
    if (distance < shortest) {
      shortest = distance;
      nearest = cell;
    }
  }
  return nearest;
}

bool missesWheel(Ref<Object> cell) {
  const auto occupied = [](Ref<Object> neighbour) { return bool(occupantOf(neighbour)); };
  return LevelData::Mode == ModeGame::Rounded &&
         std::ranges::none_of(AllMeshsData::Instance().GetNearObjcet(cell), occupied);
}

bool rainbowIsArmed() { return BoostMaskContral::GetBoostMaskContral()->GetBoostType() == BoostType::ColorBallBoost; }

void parkMarks(const Object& marks) {
  for (const Ref<Object>& mark : marks.children()) mark->localPosition(EffecetBallDefaultPos);
}

void SetEffectballSprienter(const Object& mark, bool Show) {
  mark.child(0)->get<Sprite>()->color = Show ? kWhite : kTransparent;
}

}  // namespace

void DrawLine::SettingTargetPoint(const CastHit& hit, bool IsTopBorder, bool isShowPrefabPoint) {
  const Ref<Object> cell = landingCellFor(hit, !isShowPrefabPoint);
  // A bubble hemmed in on the side that the line meets, as at the edge of a turned wheel, has no cell to show. The
  // aim then shows none, rather than one left from an earlier aim that the shot would be drawn to.
  if (!cell && isShowPrefabPoint) showNoCell();
  if (!cell) return;

  const bool miss = missesWheel(cell);
  if (isShowPrefabPoint) SetPrefabPointPos(miss ? mRound_TopPos : cell->position());

  // The outcome of a double bounce is left to the player's skill.
  const bool revealed = RayRefractionNumber <= 1;
  SetPrefabPointSR(revealed);
  if (revealed) {
    IsShowColorBallEffect(IsTopBorder, cell);
  } else {
    ClealEffectPostion();
  }

  // The top row turns with the wheel and may lie anywhere, so it must not attract a shot that misses.
  GameBallPositionData::Instance().GetmNextBall = miss ? nullptr : cell;
}

void DrawLine::showNoCell() {
  SetPrefabPointPos(GameBallPositionData::DefaultPos);
  ClealEffectPostion();
  GameBallPositionData::Instance().GetmNextBall = nullptr;
}

void DrawLine::SettingNextballPosition(Vec2 point, bool IsTopBorder) {
  const Ref<Object> cell = GameBallPositionData::Instance().GetmMesh(point, IsTopBorder);
  if (IsTopBorder) {
    ClealEffectPostion();
  } else if (cell && rainbowIsArmed()) {
    markRainbowArea(cell);
  }
  if (MGameSwitch::GetIsShowPreviewPosition) {
    SetPrefabPointPos(cell ? cell->position() : GameBallPositionData::DefaultPos);
  }
}

void DrawLine::ResetNextBall() { SettingNextballPosition(defaultpos, false); }

Ref<Object> DrawLine::GetPrefabPoint() {
  if (!mPrefabPoint) mPrefabPoint = findObject("-Meshes/PrefabPoint");
  return mPrefabPoint;
}

void DrawLine::SetPrefabPointSR(bool show) { GetPrefabPoint()->get<Sprite>()->color = show ? kWhite : kTransparent; }

void DrawLine::SetPrefabPointPos(Vec2 point) { GetPrefabPoint()->position(point); }

void DrawLine::IsShowColorBallEffect(bool IsTopBorder, Ref<Object> cell) {
  if (IsTopBorder || isPassSoap) {
    ClealEffectPostion();
  } else if (rainbowIsArmed()) {
    markRainbowArea(cell);
  }
}

void DrawLine::markRainbowArea(Ref<Object> cell) {
  const Object& marks = *GetEffectAreaShow();
  IsClean = false;
  parkMarks(marks);

  const std::vector<Ref<Object>> area = rainbowArea(cell);
  for (int i = 0; i < std::min(static_cast<int>(area.size()), marks.childCount()); ++i) {
    SetEffectballSprienter(*marks.child(i), bool(occupantOf(area[i])));
    marks.child(i)->position(area[i]->position());
  }
}

std::vector<Ref<Object>> DrawLine::rainbowArea(Ref<Object> cell) const {
  std::vector<Ref<Object>> area;
  if (IsUseDic) area = EffectManger::Instance().GetListFormDicColorMeshList(cell);
  if (!area.empty()) return area;

  area = GameBallPositionData::Instance().GetNearMesh(cell->position(), ColorBallDis);
  if (IsUseDic) EffectManger::Instance().AddDataToDic_ColorMeshList(cell, area);
  return area;
}

void DrawLine::ClealEffectPostion() {
  if (!std::exchange(IsClean, true)) parkMarks(*GetEffectAreaShow());
}

Ref<Object> DrawLine::GetEffectAreaShow() {
  if (!mEffectAreaShow) mEffectAreaShow = findObject("EffectAreaShow");
  return mEffectAreaShow;
}
