#pragma once

#include "engine/build/node.h"

// "Ranking", 640 x 230, with "btn_more" and "btn_fb". It waits unseen at y = 149 and comes to rest at y = -351.
// List it before the panel's card, so that it slides out from behind it.
engine::Node smallRankingPiece();

// Puts the TextureManager with all its pictures on the interface root.
engine::Node withSpriteTables(engine::Node root);
