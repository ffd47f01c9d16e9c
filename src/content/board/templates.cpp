/*
 * Registers the board's templates by path, with one background for each type number from 1 to
 * kTypes.
 */
#include "board/backgrounds.h"
#include "board/level_editor_base.h"
#include "content/board/pieces.h"
#include "content/content.h"
#include "engine/build/spawn.h"

void registerBoardTemplates() {
  templates::add(kBubbleTemplate, bubble);
  templates::add(kCellTemplate, cell);
  templates::add("GameAnimaionPrefab/Win", levelClearedBanner);
  templates::add("LevelEditorBase", [] { return node("LevelEditorBase").with<LevelEditorBase>(); });
  for (int type = 1; type <= Game_BGManager::kTypes; ++type) {
    // The number is captured by value, since the builder outlives the loop variable.
    templates::add(Game_BGManager::pathOf(type), [type] { return background(type); });
  }
}
