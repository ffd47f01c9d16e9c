/*
 * Blows up a bubble together with its neighbours. A hit only leads to a pop; the blast itself is
 * in DestroyLogic, which plays the explosion, pops the neighbours, counts the bomb and then has
 * loose bubbles dropped.
 */
#include "specials/bomb.h"

#include "board/game_constants.h"
#include "common/helpers.h"
#include "engine/animation/clip_player.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "shell/audio_manager.h"
#include "specials/collect_tally.h"

namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void Ball_Bomb::onStart() {
  BaseBall::onStart();
  BombAniInit();
}

void Ball_Bomb::onRemove() {
  // A bomb also goes when its level does.
  if (mainscript::Instance && mainscript::Instance->running()) mainscript::Instance->DestoryCoring(false);
}

void Ball_Bomb::SettingOutLine() {
  mBombAni = spawn("GamePrefab/Addlement/bomb", object());
  mSke = mBombAni->get<ClipPlayer>();
}

void Ball_Bomb::HitLogic(Ref<Object> /*hitBall*/) {
  logError("Ball_bomb:Hitlogic");
  pop(object());
}

void Ball_Bomb::DestroyLogic() {
  // Two bombs side by side pop each other; the flag, set before the neighbours are popped, ends
  // that exchange after one explosion each.
  if (std::exchange(IsDestroyed, true)) return;
  IsBreakLogic = true;
  bubble().Destroyed = true;
  mainscript::Instance->AddComboCount();
  EffectAnimationLogic();
  EffectLogic();
  GameTypeCollect::Instance().UpdateCollectType(GameTypeCollect::GameCollectType::bomb, 1, true);
  removeAfter(object(), kLingerSeconds);
  // What the blast has cut loose falls in this turn.
  mainscript::Instance->OverrideDestroyAloneBall();
}

void Ball_Bomb::EffectAnimationLogic() {
  // Detached so that the explosion isn't removed with the bubble a second later.
  mBombAni->parent(nullptr);
  AudioManager::Instance().PlaySound(AudioEnum::fireExplosion);
  body().color = kTransparent;
  for (const Ref<Drawable>& part : mBombAni->getAllInTree<Drawable>()) part->sortingOrder = BombAniLayer;
  BombAniLayer_Add();
  mSke->play("baozhapaopao_vfx");
}

void Ball_Bomb::EffectLogic() {
  for (const Ref<Object>& cell : neighbourCells()) {
    // Looked up cell by cell, since a popped neighbour may be a bomb that has already dealt with
    // the next ones.
    const Ref<Object> victim = occupantOf(cell);
    if (victim && victim->tag() != BallString::BallTagString_centerball) pop(victim);
  }
}
