#pragma once

#include <vector>

#include "common/prelude.h"

// Beside `ball` on every bubble: grows it into view, carries it onto the launcher, and floods its colour group.
class bouncer final : public Component {
 public:
  void bounceToCatapult(Vec2 target);
  // The bubble has arrived in the launcher and may be shot.
  void newBall();
  bool GetIsBounceToCapulting() const { return IsBounceToCapulting; }

  // Appends, depth first, the bubbles of this one's colour that it is joined to and that the list lacks.
  void checkNextNearestColor(std::vector<Ref<Object>>& cluster) const;

 private:
  void onStart() override;
  void onFrame() override { RecoverScale(); }
  void RecoverScale();

  bool IsBounceToCapulting = false;
};
