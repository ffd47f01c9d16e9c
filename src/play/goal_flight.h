#pragma once

#include "common/prelude.h"

// Carries a freed bubble to the goal icon: a dip, then up and away. It ends shortly after the bubble has arrived.
Routine flyToGoal(Ref<Object> bubble, float degreesPerFrame = 0);
