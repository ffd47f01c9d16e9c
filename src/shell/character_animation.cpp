/*
 * Finds two clip players on first use, keeps them, and plays clips on them by name. The caller's
 * action is attached before the clip is started, so it can catch the start of that very clip.
 */
#include "shell/character_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"

namespace {

using Event = SpineAnimationManager::SpineAnimationEvevnt;

void attach(ClipPlayer& player, Event event, Action action) {
  if (!action) return;
  // This has to be a reference: connecting to a copy of the signal would leave the player's own
  // signal without the action.
  auto& signal = event == Event::start ? player.started : event == Event::end ? player.ended : player.completed;
  signal.connect([action = std::move(action)](const std::string&) { action(); });
}

}  // namespace

SpineAnimationManager& SpineAnimationManager::Instance() {
  static SpineAnimationManager instance;
  return instance;
}

Ref<ClipPlayer> SpineAnimationManager::GetPeopleSpine() {
  if (!PeopleSpine) PeopleSpine = findObject<ClipPlayer>("Canvas_out/PeopleParent/People_Spine");
  return PeopleSpine;
}

Ref<ClipPlayer> SpineAnimationManager::GetColorBallSpine() {
  if (!ColorBallSpine) ColorBallSpine = findObject<ClipPlayer>("ColorBallAni2");
  return ColorBallSpine;
}

void SpineAnimationManager::ContralPeopleAnimation(
    PeopleSpienStatue statue, bool IsLoop, bool IsInstantlyPlay, Action action, SpineAnimationEvevnt evevnt) {
  ClipPlayer& bear = *GetPeopleSpine();
  attach(bear, evevnt, std::move(action));
  if (IsInstantlyPlay) {
    bear.play(enumName(statue), IsLoop);
  } else {
    // The action is already attached while this clip waits its turn, so it can fire for clips that
    // come before it.
    bear.queue(enumName(statue), IsLoop);
  }
}

void SpineAnimationManager::PlayColorballSpineAnimation(Vec2 position, SpineAnimationEvevnt evevnt, Action action) {
  ClipPlayer& burst = *GetColorBallSpine();
  attach(burst, evevnt, std::move(action));
  // Moved before it plays, so the burst does not begin where the last one was.
  burst.object().position(position);
  burst.play("active", false);
}

// The bear's canvas has a camera of its own, so the way to the other one leads over the screen.
Vec2 SpineAnimationManager::GetRightHandPos() {
  return screenToWorldFor(*findObject("Canvas"), screenPointOf(*GetPeopleSpine()->bone("right hand")));
}
