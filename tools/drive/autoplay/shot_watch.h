#pragma once

#include <optional>
#include <string>

#include "common/prelude.h"

class ball;

namespace autoplay {

class TouchWitness;

// Follows one shot from the launcher to its landing, to tell whether it took the cell the aim showed and kept its
// colour.
class ShotWatch {
 public:
  // While it still waits in the launcher, at the latest in the tick before the release: it notes what was loaded.
  explicit ShotWatch(Ref<Object> bubble);

  // Right after the release: whether it fired. It notes the cell that the aim then predicted, and whether it showed
  // it: after two bounces off the walls it shows none.
  bool fired();
  bool flying() const;
  // Not yet removed, so that its landing can still be judged.
  bool present() const { return bool(shot_); }
  float firedAt() const { return firedAt_; }
  bool fire() const { return fire_; }
  // Once it has landed: it took another cell than the one shown. A booster bubble makes no promise, and on a wheel
  // neither does an aim that showed no cell, nor one when the wheel turned between the release and the landing,
  // carrying the field across the shot's path.
  bool missedPreview() const;
  // Once it has landed: a plain shot came to rest without the tag it was loaded with, so it joins no group.
  bool lostColor() const;

 private:
  Ref<ball> shot_;
  Ref<TouchWitness> witness_;
  Ref<Object> predicted_;
  bool shown_ = false;
  std::string loadedTag_;
  std::optional<float> wheelAtRelease_;  // its angle, on a wheel
  // A fire or rainbow bubble, by what was loaded: the release itself makes a tag say "booster".
  bool booster_ = false;
  bool fire_ = false;
  float firedAt_ = 0;
};

}  // namespace autoplay
