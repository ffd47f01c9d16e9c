#pragma once

#include "content/ui/kit.h"

// Shared within this folder.

// The "+5" that flies to the moves counter. It starts hidden.
Node fiveMovesEffect(std::string name);

// Templates.
Node preLevelPanel();
Node wonPanel();
Node lostPanel();
Node continuePanel();
Node quitPanel();
Node boosterRetryPanel();
Node helpCard();
Node starLanding();
Node goalBanner(std::string_view picture, std::string goal);

inline constexpr const char* kStarLandingTemplate = "GamePrefab/StarLanding";
inline constexpr const char* kRescueBanner = "GamePrefab/Goal/Rescue";
inline constexpr const char* kTopBanner = "GamePrefab/Goal/Top";
inline constexpr const char* kClearBanner = "GamePrefab/Goal/Clear";
inline constexpr const char* kCollectBanner = "GamePrefab/Goal/Collect";
