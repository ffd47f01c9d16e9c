#pragma once

// What the game opens by itself (a lesson, the free booster card, the day's gift, the next level's panel) waits
// while the player has something open over the main menu, so that it never hides a question that the player asked.
// Anything on the stack above the menu counts, a settings drawer and the help card too.
bool playerHasSomethingOpen();
