#pragma once

#include <string_view>

#include "board/game_constants.h"
#include "engine/core/strings.h"

// What a bubble's tag and name say about it.
namespace play {

// Every bubble is named after its template.
inline constexpr std::string_view kBubbleName = "ball";

// Neither fire nor a blast removes such a bubble.
inline bool survivesBlasts(std::string_view tag) {
  return tag == BallString::BallTagString_centerball || engine::contains(tag, "animal") ||
         engine::contains(tag, "empty");
}

// Whether a colour group spreads from one bubble to its neighbour. A cloud hides a colour but does not change it.
inline bool joinsGroup(std::string_view tag, std::string_view neighbourTag) {
  return engine::contains(neighbourTag, tag) || (engine::contains(tag, "misty") && engine::contains(tag, neighbourTag));
}

}  // namespace play
