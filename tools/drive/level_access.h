#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

class Driver;

// What the driver knows of levels.

// Game time in which a level must go on: a shot accepted, or a panel opened over it.
constexpr float kPatienceSeconds = 30;

// Stores a player who has consented and has one star on each level below that one.
void prepareToEnterLevel(int level, bool withTutorial);
// From the start screen into the level, until its scene has started.
void enterLevel(Driver& driver, int level);

// The level's scene has started: its turn controller and builder are there.
bool levelRuns();
// A release now would fire.
bool shotWouldBeAccepted();
// The height of the running field's lowest bubble; none when the field is empty.
std::optional<float> lowestBubbleHeight();
// Runs until a shot would be accepted or a panel is open over the level; fails after 30 s of game time.
void waitUntilReady(Driver& driver);

// Adds the running level's fields to the reply of `state`.
void describeLevel(nlohmann::json& state);
