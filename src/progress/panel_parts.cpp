/*
 * Holds the small steps that several level panels share.
 */
#include "progress/panel_parts.h"

#include "board/grid.h"
#include "board/level_status.h"
#include "engine/ui/image.h"
#include "progress/game_data.h"
#include "shell/base_panel.h"

Tween popIn(Ref<Object> card) {
  // From 80 percent, the InOutBack curve swings slightly past full size before settling.
  card->scale(0.8f);
  return tween::scale(card, 1, 0.3f).ease(Ease::InOutBack);
}

void dimBackdrop(const Object& panel) { BasePanel::SettingBGPanelColor(panel.at<Image>("BG_mask")); }

std::string levelCaption() { return fmt::format("Level {}", GetGameData::GetOpeningLevel()); }

void resumeLevelWith(int moves) {
  // Granted before the state changes, so the level does not resume without moves.
  Grid::GrantMoves(moves);
  GamePlay::Instance->GameStatus(GameState::WaitAfterClose);
}
