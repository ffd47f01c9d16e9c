#pragma once

#include "common/prelude.h"

class Game_BGManager {
 public:
  static Game_BGManager& Instance();

  // Puts the level's background, named "Bg_pop", under the parent. Twenty levels share one.
  void SettingBG(int level, Ref<Object> parent) const;
};
