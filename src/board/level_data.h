#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/level_file.h"
#include "common/prelude.h"

enum class Target;

class LevelManage {
 public:
  static LevelManage& Instance();

  int GameMaxLevel = 110;
};

// The level being played, or on the map the one last asked about. One record for the whole run.
class LevelData {
 public:
  static inline ModeGame Mode = ModeGame::Vertical;
  static inline int colors = 0;
  static inline int star1 = 0;
  static inline int star2 = 0;
  static inline int star3 = 0;
  static inline std::vector<BallColor> colorsDict;  // what random bubbles are drawn from
  static inline CellMap map{};
  static inline const int MaxLevel = LevelManage::Instance().GameMaxLevel;

  // The moves left; never below 0. Moves given during play go through Grid::GrantMoves.
  static float LimitAmount() { return limitAmount; }
  static void LimitAmount(float moves) { limitAmount = std::max(moves, 0.0f); }

  // The goal of the mode, with "+" for blanks.
  static std::string getLevelTip();

  // Both read no more than the level's mode, and leave it alone for a level that does not exist.
  static bool LoadLevel(int level);
  static Target GetTarget(int level);

  // Makes this the level being played.
  static void adopt(const LevelFile& level);
  static std::string resourcePathOf(int level);

 private:
  static void ProcesDataFromString(std::string_view text);

  static inline float limitAmount = 40;
};

// Counts the levels started in this run.
class LevelCounter final : public Component {
 public:
  static inline Ref<LevelCounter> THIS;
  static inline int levelsCounted = 0;

 private:
  void onStart() override;
};
