#pragma once

#include "common/audio_enum.h"
#include "common/prelude.h"
#include "engine/build/node.h"

// The object "SoundBase". It must come before the scene's player store.
Node soundBank();

// An object whose source loops that tune once it is played.
Node music(std::string name, AudioEnum tune);
Node withTune(Node target, AudioEnum tune);
