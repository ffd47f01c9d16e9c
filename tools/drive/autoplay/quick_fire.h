#pragma once

#include "drive/autoplay/player.h"

namespace autoplay {

// Near the end of the moves, the hunting hands take +5 moves often and shoot on before they arrive.
inline constexpr int kLastMoves = 2;

// How the quick player takes boosters. Hunting trouble, it takes every booster it has at any moment: where bombs and
// lightning are, the fire and rainbow bubbles often, shooting fire flat along the bottom now and then and pressing all
// the faster while it burns, since the blasts start bouts of their own under a shot in the air; near the end of the
// moves, the +5 moves often, pressing all the faster until they arrive. As recorded, it takes a rainbow or fire bubble
// now and then anywhere, and nothing more: the quick plays kept as replays were made so.
enum class QuickStyle { HuntsTrouble, AsRecorded };

// Plays the running level to its won panel or continue offer as a quick player would: a press and release every few
// ticks at a random aim, whether or not a shot is in the air, with a swap or a booster button now and then. It has
// boosters enough never to be sent to the shop. Every shot is judged in the tick that it lands, and the level must
// take the next shot or end within a moment of the last one's turn.
Outcome playLevelQuickly(Driver& driver, QuickStyle style = QuickStyle::HuntsTrouble);

// The hunting style for about that long in the running level, with the boosters the player has. A shot that hangs,
// lands elsewhere than shown or without its colour, leaves while another flies, or sees a loss tested or the field
// scroll under it is reported as a fault, and so is a level that neither takes the next shot nor ends.
void fireQuickly(Driver& driver, engine::Random& hand, float seconds);

}  // namespace autoplay
