/*
 * Picks the goal's picture once, at the start: from the current target on the map, and from the
 * level's mode in other scenes.
 */
#include "specials/target_icon.h"

#include "board/level_data.h"
#include "common/target.h"
#include "engine/ui/image.h"
#include "progress/player_store.h"

namespace {

enum Icon { kTop, kCentre, kClearAll, kCollect };

Icon iconOf(ModeGame mode) {
  switch (mode) {
    case ModeGame::Rounded: return kCentre;
    case ModeGame::CleanAllBall: return kClearAll;
    case ModeGame::Collect: return kCollect;
    default: return kTop;
  }
}

}  // namespace

void TargetIcon::onStart() {
  if (scenes::activeName() != "map") return SetIcon(iconOf(LevelData::Mode));
  const Target goal = InitScript::Instance->currentTarget;
  // A target other than the two below leaves the image as it is.
  if (goal == Target::Top) SetIcon(kTop);
  if (goal == Target::Cherry) SetIcon(kCentre);
}

void TargetIcon::SetIcon(int index) {
  // Done before the scale is chosen: with three pictures, kCollect (3) becomes kTop and is shown
  // at 1.0, not 0.6.
  if (index >= std::ssize(targets)) index = kTop;
  const Ref<Image> image = object().get<Image>();
  image->picture = targets.at(index);
  image->useNativeSize();
  object().scale(index == kCentre ? 0.28f : index == kCollect ? 0.6f : 1.0f);
}
