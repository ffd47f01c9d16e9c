/*
 * Plays a swish and puts up the banner for the level's mode on enable; Stop plays the second
 * swish, sets the game to Playing and deactivates the object.
 */
#include "board/goal_banner_step.h"

#include "board/level_data.h"
#include "board/level_status.h"
#include "engine/audio/sound.h"
#include "engine/render/drawable.h"
#include "progress/goal_banner.h"
#include "shell/sound_base.h"

namespace {

// Indexed by the mode's number: modes 0 and 2 share banner 2. A new mode needs an entry, or at()
// throws.
constexpr std::array kBannerOfMode{2, 1, 2, 3, 4};

void swish(int number) { SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->swish.at(number)); }

}  // namespace

void PreTutorial::onEnable() {
  swish(0);
  // The banner is all that is seen of this step.
  for (const Ref<Drawable>& own : object().getAllInTree<Drawable>()) own->enabled(false);
  const int mode = static_cast<int>(LevelData::Mode);
  logInfo("PreTutorial:{}", mode);
  findObject<TargetBannerContral>("GameTargetBanner")->ShowBanner(kBannerOfMode.at(mode));
}

void PreTutorial::Stop() {
  swish(1);
  GamePlay::Instance->GameStatus(GameState::Playing);
  object().active(false);
}
