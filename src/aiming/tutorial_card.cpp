/*
 * Chooses the line and picture for the current level as the card is created. A level without a
 * card sets the game to playing at once and hides the object.
 */
#include "aiming/tutorial_card.h"

#include <algorithm>

#include "board/level_status.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"

namespace {

constexpr int kFirstCardLevels = 8;
// Later levels that had a card, in the order of their entries after the first eight.
constexpr std::array kLaterCardLevels{11, 15, 17, 26, 41};

std::optional<size_t> cardFor(int level) {
  if (level >= 1 && level <= kFirstCardLevels) return size_t(level - 1);
  const auto later = std::ranges::find(kLaterCardLevels, level);
  if (later == kLaterCardLevels.end()) return std::nullopt;
  // Level 17 has offset 2 in the list, giving entry 8 + 2 = 10; level 41 gives 12, so both arrays
  // need 13 entries.
  return size_t(kFirstCardLevels + (later - kLaterCardLevels.begin()));
}

}  // namespace

void Tutorial::onCreate() {
  const std::optional<size_t> card = cardFor(mainscript::Instance->currentLevel);
  if (!card) {
    GamePlay::Instance->GameStatus(GameState::Playing);
    object().active(false);
    return;
  }
  label->text = labels.at(*card);
  picture->picture = pictures.at(*card);
}
