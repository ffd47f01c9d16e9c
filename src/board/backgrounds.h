#pragma once

#include "common/prelude.h"

class Game_BGManager {
 public:
  static constexpr int kTypes = 5;

  static Game_BGManager& Instance();
  // The template of a type, from 1.
  static std::string pathOf(int type);

  // Puts the level's background, named "Bg_pop", under the parent. Twenty levels share one.
  void SettingBG(int level, Ref<Object> parent) const;
};
