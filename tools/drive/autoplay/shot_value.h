#pragma once

#include "drive/autoplay/field_view.h"

namespace autoplay {

// How much nearer the goal a bubble of that colour brings the player by landing in that cell, thinking one shot ahead.
// The unit is one popped bubble; a shot that only clutters the field is worth less than nothing.
float valueOfShot(FieldView field, int landing, BallColor color);

}  // namespace autoplay
