#pragma once

#include "engine/build/node.h"

// Gift boxes that burst open.
namespace meta {

engine::Node extraGift();       // its items are set when it starts
engine::Node shopBundleGift();  // the parameter "pack" of its "Panel" chooses the bundle
engine::Node starterPackGift();

// "coinsAction": a heap that appears after that delay and then flies to the shop's counter.
engine::Node coinFlight(float appearsAfter);

inline constexpr engine::Vec2 kShopCoinIcon{-312, 548};

}  // namespace meta
