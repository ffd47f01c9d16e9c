#pragma once

#include "common/prelude.h"

class ball;

namespace autoplay {

class TouchWitness;

// Follows one shot from the press that may fire it to its landing, to tell whether it took the cell the aim showed.
class ShotWatch {
 public:
  // Before the press.
  explicit ShotWatch(Ref<Object> bubble);

  // Right after the release: whether it fired. It notes the cell that the aim then showed.
  bool fired();
  bool flying() const;
  float firedAt() const { return firedAt_; }
  // Once it has landed: it took another cell than the one shown. A booster bubble makes no promise, and on a wheel a
  // shot that first grazes another bubble or meets the ceiling may attach elsewhere.
  bool missedPreview() const;

 private:
  Ref<ball> shot_;
  Ref<TouchWitness> witness_;
  Ref<Object> predicted_;
  float firedAt_ = 0;
};

}  // namespace autoplay
