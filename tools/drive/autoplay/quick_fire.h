#pragma once

#include "drive/autoplay/player.h"

namespace autoplay {

// Plays the running level to its won panel or continue offer as a quick player would: a press and release every few
// ticks at a random aim, whether or not a shot is in the air, with a swap or a booster button now and then. It has
// boosters enough never to be sent to the shop.
Outcome playLevelQuickly(Driver& driver);

// The same hand for about that long in the running level, with the boosters the player has. A shot that hangs or
// lands elsewhere than shown is reported as a fault.
void fireQuickly(Driver& driver, engine::Random& hand, float seconds);

}  // namespace autoplay
