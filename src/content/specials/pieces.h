#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/build/node.h"

// Roots of the level.
Node beePlaces();
Node spareHitGlows();
Node comboDisplay();
// For "Canvas".
Node comboText();
// "Ani", for the goal icon: a star drops off it.
Node starLostEffect();

// Templates.
Node bee();
Node topStar();
Node bombBlast();
Node lightningBolt();
Node lightningRow();
Node cloudCover();
Node iceCover();
Node chocolateMixer();
