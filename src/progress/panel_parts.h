#pragma once

#include "engine/animation/tween.h"

// What the panels before, in and after a level do alike.

inline constexpr int kMostStars = 3;
inline constexpr float kResultFadeSeconds = 0.3f;

// Lets a panel's card swell into place.
engine::Tween popIn(engine::Ref<engine::Object> card);
// Gives the panel's "BG_mask" the shared dim colour.
void dimBackdrop(const engine::Object& panel);
// "Level 7", for the level being opened or played.
std::string levelCaption();
// Gives a level that has run out of moves some more, and restocks its launcher.
void resumeLevelWith(int moves);
