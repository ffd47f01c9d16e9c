#pragma once

#include "common/prelude.h"
#include "engine/build/node.h"

// The start screen.
Node startScreenCanvas();  // "Canvas_load"
Node consentPanel();
// The simulated phone has no browser, so this shows the terms and the privacy policy when their links are opened.
Node pageReader();

// The map.
Node mapCamera();  // "Main Camera"
Node levelsMap();
Node mapScenery();
Node levelTips();  // "MapLevelTipShow"
Node levelTip();
Node uiRoot();  // "UIManage"
Node mainMenu();

// The cover between two scenes: on the stack, and as the start screen's own.
Node loadingCover();
Node startScreenCover();

// "SettingBg" and "Setting": a button in a corner of the screen, from which a drawer unfolds towards the middle.
enum class Corner { BottomLeft, TopRight };
std::vector<Node> settingsDrawer(Corner corner);

// Rises and sinks for ever. The node's place goes to a parent of the same name.
Node floating(Node target, Vec2 place, float height, float seconds);
