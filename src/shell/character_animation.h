#pragma once

#include "common/prelude.h"

// Tells the bear beside the launcher, and the rainbow bubble's burst, what to play.
class SpineAnimationManager {
 public:
  // Each name is that of a clip of the bear's rig.
  enum class PeopleSpienStatue {
    Boot,         // waves hello
    Like,         // cheers
    Look01,       // looks up
    Look02,       // keeps looking up
    Look03,       // throws
    Look04,       // follows the shot and settles
    Look05,       // looks down again
    Respiratory,  // breathes and blinks
    Reward,       // tosses up a star
    Sad,          // worries
    Se01,         // gets excited
    Se02,         // stays excited
    Se03,         // calms down
  };

  enum class SpineAnimationEvevnt { start, end, complete };

  static SpineAnimationManager& Instance();

  Ref<ClipPlayer> GetPeopleSpine();
  Ref<ClipPlayer> GetColorBallSpine();

  // At once, or after what is queued. An action stays attached to its event, for every later clip too.
  void ContralPeopleAnimation(PeopleSpienStatue statue, bool IsLoop, bool IsInstantlyPlay, Action action = {},
      SpineAnimationEvevnt evevnt = SpineAnimationEvevnt::start);
  void PlayColorballSpineAnimation(
      Vec2 position, SpineAnimationEvevnt evevnt = SpineAnimationEvevnt::start, Action action = {});

  // In the world, as the camera of "Canvas" sees it.
  Vec2 GetRightHandPos();

 private:
  Ref<ClipPlayer> PeopleSpine;
  Ref<ClipPlayer> ColorBallSpine;
};
