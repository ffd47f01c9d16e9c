#include "specials/obstacles.h"

#include <algorithm>

#include "board/bubble_look.h"
#include "board/cell_model.h"
#include "engine/render/drawable.h"

namespace {

constexpr float kRestingRadius = 0.34f;

}  // namespace

void Ball_ThornBall::SettingOutLine() {
  body().picture = object().get<ColorBallScript>()->NewElementSprite.at(1);
  face().picture = nullptr;
}

// No shot means nothing happens; fire pops the thorn, while any other shot is popped and the thorn
// stays.
void Ball_ThornBall::HitLogic(Ref<Object> hitBall) {
  if (!hitBall) return;
  if (isFireBall(hitBall)) return pop(object());
  AllMeshsData::Instance().UpdateBallsCircleRadius(kRestingRadius);
  pop(hitBall);
}

void Ball_Soap::onStart() {
  BaseBall::onStart();
  mIsTopBorderSoap = std::ranges::count(AllMeshsData::Instance().GetLineBall(0), Ref(object())) > 0;
  if (mIsTopBorderSoap) logWarning("{}判定自身是否为顶部肥皂:true", object().name());
}
