#pragma once

#include "drive/autoplay/player.h"

namespace autoplay {

// Where bombs and lightning are, the hunting hand takes the fire and rainbow bubbles often, shoots fire flat along the
// bottom now and then and presses all the faster while it burns: the blasts that it sets off start bouts of their own
// under a shot in the air. The plain hand takes a booster now and then anywhere; the quick plays kept as replays were
// made with it.
enum class QuickHand { HuntsBlasts, Plain };

// Plays the running level to its won panel or continue offer as a quick player would: a press and release every few
// ticks at a random aim, whether or not a shot is in the air, with a swap or a booster button now and then. It has
// boosters enough never to be sent to the shop. Every shot is judged in the tick that it lands.
Outcome playLevelQuickly(Driver& driver, QuickHand style = QuickHand::HuntsBlasts);

// The hunting hand for about that long in the running level, with the boosters the player has. A shot that hangs,
// lands elsewhere than shown or without its colour, leaves while another flies, or sees a loss tested or the field
// scroll under it is reported as a fault.
void fireQuickly(Driver& driver, engine::Random& hand, float seconds);

}  // namespace autoplay
