#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "common/prelude.h"

class Grid;

// The field's cells by row and column: who neighbours whom, and which bubbles still hang. New in every level.
class AllMeshsData {
 public:
  using Objects = std::vector<Ref<Object>>;

  struct SquarePos {
    int mrow;
    int mcolumns;
  };

  static AllMeshsData& Instance();
  static void Init();

  void SetSquare(int rows, int columns);
  void SetSquareData(int row, int column, Ref<Object> cell);
  // Nothing for what is no cell.
  std::optional<SquarePos> positionOf(Ref<Object> cell) const;

  // The neighbouring cells: above, beside, below, each left first. None for what is no cell.
  Objects GetNearObjcet(Ref<Object> cell) const;
  void GetNearObjcet(Objects& appendTo, Ref<Object> cell) const;

  Objects GetLineMesh(int row) const;
  Objects GetLineBall(int row) const;
  std::vector<Ref<Grid>> GetLineGrid(int row) const;
  Objects GetLineMesh_OnMesh(Ref<Object> cell) const;
  bool IsFristLineMesh(Ref<Object> cell) const;

  Ref<Object> GetCenterBall();
  // The lowest bubble that is neither popped nor falling.
  Ref<Object> CheckLowestLineStatue() const;

  // The occupants, popped and falling ones too, that hang from neither the top row nor a chocolate bubble.
  Objects CheckIndependentList() const;
  // The bubbles that are cut off from the wheel's centre; none once the centre is gone.
  Objects RoundeMode_CheckFallBalls();

  // The circles of registered bubbles shrink while a shot flies. Without an argument: all that the field holds now.
  void AddCircleCollider();
  void AddCircleCollider(Ref<CircleCollider> circle);
  void UpdateBallsCircleRadius(float radius);

 private:
  using CellTest = bool (*)(const Grid&);

  int indexOf(SquarePos position) const { return position.mrow * mSquareColumns + position.mcolumns; }
  std::vector<SquarePos> neighboursOf(SquarePos position) const;
  // By cell index: whether a chain of linking cells leads there from one of the seeds.
  std::vector<bool> reachedFrom(std::vector<SquarePos> seeds, CellTest links) const;
  static const Objects& fieldBubbles();

  int mSquareRows = 0;
  int mSquareColumns = 0;
  Objects mSquare;  // row after row
  std::vector<Ref<Grid>> SquareGrid;
  std::unordered_map<Ref<Object>, SquarePos> Dic_SquarePos;
  Ref<Object> mCenterBall;
  std::vector<Ref<CircleCollider>> ballsCircleCollider;
};
