#pragma once

#include <map>

#include "common/prelude.h"

class Grid;

// The clear-the-top goal: an emptied cell of the top row earns a star, and loses it when it is filled again.
// In any other mode nothing here has an effect.
class GameTopStarManager {
 public:
  static GameTopStarManager& Instance();

  // With IsCreat, gives the cell a star unless it has one.
  void UpdateToStarStatue(Ref<Object> mesh, bool IsCreat);
  // Takes back the stars of filled cells and gives one to every empty cell that lacks it.
  void CheckTopStarStatue();
  void SetDicTopIsHaveStart(Ref<Grid> cell, bool hasStar);

 private:
  void giveStar(Ref<Grid> cell);
  void takeStarBack(Ref<Grid> cell);
  void PlayAni_TopStartSub();

  std::map<Ref<Object>, Ref<Object>> Dic_TopStar;  // cell to star
  std::map<Ref<Grid>, bool> Dic_TopIsHaveStart;
};

// One star. It counts at once and then flies to the goal icon.
class SmoothMove final : public Component {
 private:
  void onStart() override;
  Routine StartMove();

  Vec2 targetPos{0};
};
