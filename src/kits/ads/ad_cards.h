#pragma once

#include "engine/core/object.h"

// What the simulated ads look like. Each lies over the whole game and stays through scene loads until it is removed.
namespace kits {

engine::Ref<engine::Object> showBannerCard(engine::Vec2 pixels);

// These two take all input.
engine::Ref<engine::Object> showInterstitialCard(engine::Action closeTapped);
engine::Ref<engine::Object> showVideoCard(int seconds, engine::Action watched, engine::Action closeTapped);

}  // namespace kits
