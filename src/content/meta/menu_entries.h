#pragma once

#include "engine/build/node.h"

// For the main menu's "panel"; each is about 120 x 140.
engine::Node taskEntry();   // "TaskSystemEnter"
engine::Node dailyEntry();  // "DailyBtn"
engine::Node wheelEntry();  // "TurnTablePanelEnter"
engine::Node giftEntry();   // "GiftBage"

// For the map's "CanvasMap", about 150 x 150.
engine::Node chestEntry();  // "RewardSystemBtn"
// Unseen, in the map scene: has the sign-in checked at every visit.
engine::Node signInReminder();
