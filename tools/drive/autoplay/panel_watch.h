#pragma once

#include <optional>
#include <vector>

#include "common/ui_panel_type.h"
#include "drive/autoplay/player.h"

namespace autoplay {

// A panel pushed or popped fades for a moment, and the won panel first lets the level's banner show for 2.3 s; longer
// than that, the panel on top must show and take input.
inline constexpr float kLongestPanelChange = 3;

// A panel is in it twice; only the coin shop may cover itself.
bool holdsTwins(const std::vector<UIPanelType>& stack);

// Watches the stack of panels as the player sees it, after every tick: the panel on top of it must be shown and answer,
// no panel may be in it twice (only the coin shop covers itself), and the back key pressed over a level with nothing
// shown over it must open something. Each fault is told once for each spell in which it lasts.
class PanelWatch {
 public:
  // The counts of an outcome that this tick raises, each by one.
  std::vector<int Outcome::*> look();

 private:
  bool lookAtTheTop();
  bool lookForTwins();
  bool lookAtTheBackKey();

  std::optional<float> hiddenSince_;
  bool toldHidden_ = false;
  bool toldTwins_ = false;
  bool levelWasOpen_ = false;
  std::optional<float> backPressedAt_;  // over a level with nothing shown over it, and not yet answered
};

}  // namespace autoplay
