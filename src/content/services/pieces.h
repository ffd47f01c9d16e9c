#pragma once

#include "common/prelude.h"
#include "engine/build/node.h"

// The first piece of the first scene.
Node toolsRoot();

// "AppIcon": a promoted app, 120 pixels square. It is unseen until there is one.
Node promotedAppIcon();

// "LoadingArea": covers a video button of that size while no video is ready.
Node videoGuard(Vec2 size);
