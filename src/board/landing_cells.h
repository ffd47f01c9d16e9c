#pragma once

#include <unordered_map>
#include <vector>

#include "common/prelude.h"

class Grid;

// Finds cells by position, and holds the cell on which the aimed shot will land. New in every scene.
class GameBallPositionData {
 public:
  // Where the landing preview waits while no cell is predicted.
  static inline const Vec2 DefaultPos{-100, -10};

  static GameBallPositionData& Instance();
  static void Reset();

  Ref<Object> ShotBall;      // the bubble shot last
  Ref<Object> GetmNextBall;  // the predicted landing cell

  void CleamList() { mList_Meshdata.clear(); }
  void AddmList_meshdata(Ref<Object> cell) { mList_Meshdata.push_back(cell); }
  const std::vector<Ref<Object>>& cells() const { return mList_Meshdata; }
  void ClealDicMeshGrid() { Dic_mesh_grid.clear(); }
  Ref<Grid> GetMeshGrid(Ref<Object> cell);
  // No cell above this marker can be landed on, except on a wheel.
  Ref<Object> GetTopBorder();

  // Predicts the free cell at the end of the aim line. Of several the last wins; with none the previous answer stays.
  // A cell found at the top border is predicted but not returned.
  Ref<Object> GetmMesh(Vec2 point, bool IsTopBorder, bool isSoap = false);
  // The cells, free or not, nearer than that, row by row.
  std::vector<Ref<Object>> GetNearMesh(Vec2 point, float distance) const;

 private:
  Ref<Object> lastFreeCellAround(Vec2 point, float halfHeight, bool soapIsFree);

  std::vector<Ref<Object>> mList_Meshdata;
  std::unordered_map<Ref<Object>, Ref<Grid>> Dic_mesh_grid;
  Ref<Object> EampTopBorderPos;
  bool IsShow = false;
};
