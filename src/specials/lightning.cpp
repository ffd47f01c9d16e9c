/*
 * Pops when hit and makes the rest of its row fall. DestroyLogic does its work once per bubble,
 * however often it is called: it counts the combo and the daily task, starts the bolt, drops the
 * row through EffectLogic and then hands over to the turn. The bolt and the flash are separate
 * players made in SettingOutLine, and the flash follows when the bolt completes.
 */
#include "specials/lightning.h"

#include "board/game_constants.h"
#include "board/grid.h"
#include "common/helpers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "shell/audio_manager.h"
#include "specials/collect_tally.h"
#include "specials/top_stars.h"

namespace {

constexpr float kLingerSeconds = 0.6f;
constexpr float kIceDelay = 0.5f;

// Across the middle of the field and along the row, which on a wheel is turned.
void flashAlongRow(ClipPlayer& flash) {
  const Ref<Object> field = findObject("-Meshes");
  Object& holder = flash.object();
  // The parent is set first, because the local values below are relative to the field. An x
  // opposite to the field's brings the flash to the middle: a field at 0.5 gives -0.5, and the two
  // add up to 0.
  holder.parent(field);
  holder.localRotation(0);
  holder.localPosition({-field->position().x, holder.localPosition().y});
  holder.scale(1);
  holder.active(true);
  flash.play("shandianpaopao_vfx_2");
}

}  // namespace

void Ball_Lightting::SettingOutLine() {
  mSke = spawn("GamePrefab/Addlement/lightning", object())->get<ClipPlayer>();
  mSke2 = spawn("GamePrefab/Addlement/lightning2", object())->get<ClipPlayer>();
  mSke2->object().active(false);
}

void Ball_Lightting::HitLogic(Ref<Object> /*hitBall*/) {
  logWarning("{}", enumName(mBallType));
  logError("Ball_Lightting:Hitlogic");
  // The shot may fall into a cup with the row, and must not end the turn there.
  mainscript::Instance->GetBoxCatapult_Grid()->LastShotBall = nullptr;
  pop(object());
}

void Ball_Lightting::DestroyLogic() {
  if (std::exchange(IsDestroyed, true)) return;
  IsBreakLogic = true;
  mainscript& turn = *mainscript::Instance;
  turn.AddComboCount();
  bubble().Destroyed = true;
  GameTypeCollect::Instance().UpdateCollectType(GameTypeCollect::GameCollectType::lightning, 1, true);
  EffectAnimationLogic();
  EffectLogic();
  removeAfter(object(), kLingerSeconds);
  turn.DestoryCoring(false);
  turn.OverrideDestroyAloneBall();
}

void Ball_Lightting::EffectAnimationLogic() {
  AudioManager::Instance().PlaySound(AudioEnum::light);
  body().color = kTransparent;
  // Both are detached because the bubble is removed after 0.6 seconds and would take its children
  // with it.
  mSke->object().parent(nullptr);
  mSke2->object().parent(nullptr);

  const Ref<Object> goalCell = bubble().isTarget ? bubble().mesh : nullptr;
  mSke->play("shandainpaopao_vfx");
  // The handler holds its own references and not this, since the bubble may be gone when the bolt
  // completes. The goal cell is read beforehand for the same reason.
  mSke->completed.connect([bolt = mSke, flash = mSke2, goalCell](const std::string&) {
    flashAlongRow(*flash);
    bolt->object().active(false);
    if (goalCell) GameTopStarManager::Instance().UpdateToStarStatue(goalCell, true);
  });
}

void Ball_Lightting::EffectLogic() {
  for (const Ref<Object>& other : bubble().GetDestroyLine()) {
    // The row includes this bubble, which is removed on its own, and may include the centre ball,
    // which must stay.
    if (other.get() == &object() || other->tag() == BallString::BallTagString_centerball) continue;
    other->get<ball>()->StartFall(0, true, kIceDelay);
  }
}
