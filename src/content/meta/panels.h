/*
 * Lists the functions that build the reward and shop panels, each returning its node tree.
 */
#pragma once

#include "engine/build/node.h"

namespace meta {

engine::Node taskPanel();
engine::Node signInPanel();
engine::Node streakOffer();
engine::Node wheelPanel();
engine::Node starChestPanel();
engine::Node coinShop();
engine::Node starterPackPanel();
engine::Node boosterShop();
engine::Node livesPanel();

}  // namespace meta
