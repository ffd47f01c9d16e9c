#pragma once

#include "common/prelude.h"
#include "engine/build/node.h"

// "PeopleParent/People_Spine": the baker bear left of the launcher. A child of "Canvas_out".
Node peopleParent();

// "ColorBallAni2": the rainbow bubble's burst, in the world.
Node rainbowBurst();
