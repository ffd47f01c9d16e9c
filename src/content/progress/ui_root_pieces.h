#pragma once

#include "engine/build/node.h"

// The children of "UIManage" that serve a running level: "GameTaskTip", the button "Settings" and its drawer
// "MenuSettings".
std::vector<engine::Node> levelOverlays();
