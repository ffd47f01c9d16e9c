#pragma once

#include "common/prelude.h"
#include "engine/build/node.h"

inline constexpr Vec2 kAppBannerSize{520, 140};

// A banner that an AppIcon fills; until then it carries a greeting of our own.
Node promotedAppBanner(std::string name);

// "PopularizeArea", "PopularizeArea_second" and "PopularizeArea_third", one below the other around that height.
std::vector<Node> promotionAreas(float middleY);
// Those three among the children of the dialog's "BG".
std::vector<Ref<Object>> promotionAreasOf(const Object& dialog);

// Gives a dialog the clip that its parameter "Exit" starts: it shrinks "BG" and fades out.
Node withExitClip(Node dialog);

Node exitDialog();
Node moreGamePanel();
Node moreGameItem();
Node moreGameSeparator();
