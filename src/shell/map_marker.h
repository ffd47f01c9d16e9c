#pragma once

#include "common/prelude.h"

// The player's head on the map, "LevelsMap/Character". A tap on it opens the profile.
class WaypointsMover : public Component {
 public:
  // Shows the avatar that the player has chosen.
  void resetHeadImage();

 private:
  void onStart() override;

  Ref<Image> head() const;
};
