/*
 * Anchors the bubbles that hang from it until a hit, or the lack of neighbours, pops it. A mixer
 * enters CholcolateList on start and leaves it in MDestroy, which runs once however often
 * DestroyLogic is called.
 */
#include "specials/chocolate.h"

#include <algorithm>

#include "common/helpers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "shell/audio_manager.h"
#include "specials/combo_display.h"

namespace {

constexpr float kPictureScale = 0.7f;
constexpr float kBreakSeconds = 0.7f;
constexpr float kWatchInterval = 1;

}  // namespace

void Ball_Cholcolate::onStart() {
  BaseBall::onStart();
  // Registering doesn't run the reset, so the mixer added next stays listed until the next
  // InitList.
  AddInitFunction(ListInit);
  AddCholclateList(object());
  startRoutine(CheckNearBallNumber());
}

void Ball_Cholcolate::SettingOutLine() {
  face().picture = nullptr;
  const Ref<Object> picture = spawn("Prefabs/cholcolate", object());
  picture->name("cholcolate");
  picture->scale(kPictureScale);
  mAnimation = picture->at<ClipPlayer>("jiaobanji_Standby");
  mAnimation->play("jiaobanji_Standby001");
}

void Ball_Cholcolate::HitLogic(Ref<Object> /*hitBall*/) {
  mainscript::Instance->GetGameShowCombo()->ShotBallPostion = object().position();
  mainscript::Instance->AddComboCount();
  pop(object());
}

void Ball_Cholcolate::DestroyLogic() {
  IsBreakLogic = true;
  if (!std::exchange(IsDestroyed, true)) MDestroy();
}

void Ball_Cholcolate::MDestroy() {
  bubble().Destroyed = true;
  body().color = kTransparent;
  // Has to come before OverrideDestroyAloneBall below, or the mixer would still count as an anchor
  // for what hangs from it.
  RemoveCholcolate(object());
  mAnimation->play("jiaobanji_Standby004");
  AudioManager::Instance().PlayOnce("Blender");
  removeAfter(object(), kBreakSeconds);

  const Ref<Object> picture = object().at("cholcolate");
  picture->parent(nullptr);
  removeAfter(picture, kBreakSeconds);
  mainscript::Instance->OverrideDestroyAloneBall();
}

Routine Ball_Cholcolate::CheckNearBallNumber() {
  const auto occupied = [](Ref<Object> cell) { return bool(occupantOf(cell)); };
  co_await seconds(kWatchInterval);
  const std::vector<Ref<Object>> mNearGrid = neighbourCells();
  // Not under a shot in flight, which was aimed at what hangs from it.
  do {
    // The first count comes two seconds after the start. A mixer with three neighbours that loses
    // two has one left and pops, unless newBall2 is set; then it waits for a later check.
    co_await seconds(kWatchInterval);
  } while (std::ranges::count_if(mNearGrid, occupied) > 1 || mainscript::Instance->newBall2);
  pop(object());
}
