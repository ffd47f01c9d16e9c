#pragma once

#include <string>

#include "common/layers.h"
#include "common/prelude.h"
#include "engine/build/pieces.h"

// What the special bubbles' effects are put together from.
namespace effect {

inline constexpr int kOnBubbleOrder = sorting::kFieldBubbleOrder + 2;  // over the face
inline constexpr int kOverFieldOrder = 40;

// A sprite that is not seen until a clip brings it in.
Node waiting(std::string name, std::string_view picture, Color tint = kWhite);
// Particles that wait for emitAll.
Node debris(std::string name, Emission emission);
// A clip event: sets off all particles below the player.
void emitAll(Object& root);
// Has a waiting sprite appear at `start`, shoot out to its full scale, and be gone by `end`.
void flare(Clip& clip, const std::string& path, float start, float end, float fullScale);

}  // namespace effect
