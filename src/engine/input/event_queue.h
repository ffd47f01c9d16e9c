#pragma once

#include <string>

#include "engine/core/math.h"

// Where the window and the driver put what the player does. It reaches the game at the next ticks.
namespace engine::input::queue {

void press(Vec2 screenPoint);
void move(Vec2 screenPoint);
void release();
void key(char key, bool down);
void text(const std::string& typed);

}  // namespace engine::input::queue
