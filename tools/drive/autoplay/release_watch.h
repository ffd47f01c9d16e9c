#pragma once

#include "common/prelude.h"

namespace autoplay {

// Watches each press and release of the pointer, after every tick. A press made while the level took shots (as the
// driver's `ready` says) promises a shot: let go where the aim shows a cell, it must fire the loaded bubble. Whatever
// bans that shot in between must show by taking the aim's cell away, save one thing that shows itself: the launcher's
// bubbles changing places (a swap, which a press on the next bubble starts, or a booster sliding in), which a ready
// press never meets, so it began after the press.
class ReleaseWatch {
 public:
  // This tick's release shot nothing though it kept that promise.
  bool look();

 private:
  bool wasReady_ = false;
  bool pressedReady_ = false;
  Ref<Object> aimedWith_;  // the loaded bubble, when the aim showed a cell in the tick before
};

}  // namespace autoplay
