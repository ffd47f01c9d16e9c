/*
 * Declares the node builders for play's effects and shares three template paths, so that
 * registration and the code that refers to them use one string.
 */
#pragma once

#include "engine/build/node.h"

inline constexpr const char* kScorePopupTemplate = "Prefabs/PopupScore";
inline constexpr const char* kHoneySplashTemplate = "Particles/Splash";
inline constexpr const char* kSoapBurstTemplate = "Particles/SoapBurst";

// The templates of play.
engine::Node popBurst();
engine::Node soapBurst();
engine::Node scorePopup();
engine::Node honeySplash();
engine::Node fireballEffect();
engine::Node rainbowEffect();
engine::Node cakeInBubble();
