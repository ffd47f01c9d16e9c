#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/render/picture.h"

class BasePanel;
class TextureManager;

// What the reward and shop panels have in common.

TextureManager& spriteTables();
Picture itemIcon(int item);

// A click plays the button sound and runs the action.
void onClick(Ref<Object> button, Action action);

bool isOnTop(BasePanel& panel);
// Uncovers the panel below. A late or repeated call closes nothing else.
void closePanel(BasePanel& panel);

// Shows the coins and lives, if there is a menu yet.
void refreshMainMenu();

void growIn(Ref<Object> body);
void playClip(const Object& animated, const std::string& clip);
void rewindClip(const Object& animated, const std::string& clip);

// Has the "LoadingArea" over a video button look again whether a video is ready. It may be gone.
void refreshVideoGuard(Ref<Object> guard);
// Shows a rewarded video and runs `reward` when it has been earned. In an editor it runs at once.
void offerVideo(const std::string& placement, Ref<Object> guard, Action reward);
