#pragma once

#include <span>

#include "common/prelude.h"

// The player's head on the map, "LevelsMap/Character". A tap on it opens the profile.
class WaypointsMover : public Component {
 public:
  // In world units, from the marker's foot: how far the pin stands, how far from it other buttons must stay, and
  // how far from the map's middle it may go.
  float pinReach = 1;
  float clearance = 1;
  float widestReach = 1;

  // Leans the pin away from the buttons around it, no further than keeps them in sight.
  void standClearOf(std::span<const Vec2> others);
  // Shows the avatar that the player has chosen.
  void resetHeadImage();

 private:
  void onStart() override;

  Ref<Image> head() const;
};
