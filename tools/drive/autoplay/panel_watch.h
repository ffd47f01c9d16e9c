#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui_panel_type.h"
#include "drive/autoplay/player.h"

namespace engine {
class Object;
}

namespace autoplay {

// A panel pushed or popped fades for a moment, and the won panel first lets the level's banner show for 2.3 s; longer
// than that, the panel on top must show and take input.
inline constexpr float kLongestPanelChange = 3;

// A panel is in it twice; only the coin shop may cover itself.
bool holdsTwins(const std::vector<UIPanelType>& stack);

// One panel as the player meets it, bottom first: those of the stack, then the free booster's card of a retried level,
// which is not on the stack but lies over it.
struct OpenedPanel {
  std::string name;
  const engine::Object* object = nullptr;
  bool byPlayer = false;  // pushed in the tick of a key or a tap, or answering one made on the panel then on top
};

// A panel that the player opened lies under one that the game opened by itself. Only the scene change may cover
// anything, and the end of a level (its won panel, the continue offer, its lost panel) the rating prompt, which its key
// opens at any moment: the prompt comes back once the result has closed, or leaves with the level.
bool coversThePlayersPanel(const std::vector<OpenedPanel>& stack);

// Watches the stack of panels as the player sees it, after every tick: the panel on top of it must be shown and
// answer, and over a level it alone (save the exceptions named in the watch); no panel may be in it twice (only the
// coin shop covers itself); the map's bar shows only on the map; a panel that the player opened is not covered by one
// that the game opened by itself; and the back key pressed over a level with nothing shown over it must open
// something. Each fault is told once for each spell in which it lasts.
class PanelWatch {
 public:
  // The counts of an outcome that this tick raises, each by one.
  std::vector<int Outcome::*> look();

 private:
  bool lookAtTheTop();
  bool lookBeneathTheTop();
  bool lookAtTheBar();
  bool lookForTwins();
  bool lookAtWhoOpened();
  bool lookAtTheBackKey();

  std::optional<float> hiddenSince_;
  bool toldHidden_ = false;
  bool toldBeneath_ = false;
  bool toldBar_ = false;
  bool toldTwins_ = false;
  std::vector<OpenedPanel> opened_;
  bool actedOnTop_ = false;  // the player has pressed a key or the pointer since the top last changed
  bool toldCovered_ = false;
  bool levelWasOpen_ = false;
  std::optional<float> backPressedAt_;  // over a level with nothing shown over it, and not yet answered
};

}  // namespace autoplay
