#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/level_file.h"
#include "common/prelude.h"

class GameShowCombo;
class Grid;

// Builds the field from the level file, opens the level, and makes every bubble.
class creatorBall final : public Component {
 public:
  enum class DicNameObjectType { box, ball, ballchi };

  static constexpr int columns = hex::kColumns;
  static constexpr int rows = hex::kMapRows;
  static constexpr float shotTimeDistance = 0.7f;

  static inline Ref<creatorBall> Instance;
  // Unlike Instance, this works before the builder has started.
  static Ref<creatorBall> GetCreatorBall();

  // Set by the scene: the templates of a bubble, a bee and a cell.
  std::string ball_hd;
  std::string bug_hd;
  std::string thePrefab;
  float BannerMeshDistance = 0;

  Ref<Object> Meshes;  // "-Ball", the parent of the field's bubbles
  int maxCols = 0;
  int maxRows = 0;
  LIMIT limitType = LIMIT::MOVES;
  bool IsStopBall = true;       // no shot is in flight
  int GetCreatTargetStart = 0;  // goal stars made on the top row

  // level_builder.cpp
  // Whether a shot may start. Writing false refuses shots for shotTimeDistance, so a double tap fires once.
  bool GetCoundShot() const { return IsCouldShot; }
  void GetCoundShot(bool allowed);
  // Holds the game logic for a moment after a launch.
  void BanShowLogic();
  Ref<GameShowCombo> GetGameShowCombo() const;

  // level_builder_cells.cpp
  Ref<Object> GetSquare(int row, int column) const { return squares.at(row * columns + column); }
  const std::vector<Ref<Object>>& GetGameMesh() const { return squares; }
  const std::vector<Ref<Grid>>& GetGameMeshGrid() const { return List_mesh_Grid; }
  void EnableGridColliders();
  void OffGridColliders();

  // level_builder_bubbles.cpp
  Ref<Object> createBall(Vec2 position, BallColor color = BallColor::random, bool forLauncher = false, int row = 1);
  void AddDicGameNameFromObject(DicNameObjectType kind, Ref<Object> named);
  // The name that the object had when it was added, or "".
  const std::string& GetGameNameFormObject(DicNameObjectType kind, Ref<Object> named) const;

  // level_opening.cpp
  void ClickQuickPreview();

  // The combo bees, in play/.
  void CreateBug(Vec2 position, int value = 1);
  void ShowBugs();

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override { ClickQuickPreview(); }

  void GameSettingReset();
  bool LoadLevel();
  bool LoadDataFromLocal(int level);
  void ProcessGameDataFromString(std::string_view text);

  void createMesh();
  void LoadMap(const CellMap& map);
  void getBallsForMesh();

  void prepareForLauncher(Ref<Object> bubble);

  void lockControls();
  void placeWheel();
  void GameStartMove();
  Routine MoveUpDownCor();
  Routine raiseField(float lowestBubble);
  void finishOpening();
  Routine MoveObject(Ref<Object> moved, Vec2 from, Vec2 to, float duration);
  Routine ScenseEnterAni();
  Routine IE_PlayFirstBallAnimation(Ref<Object> bubble);

  std::vector<Ref<Object>> squares;  // every cell, row by row
  std::vector<Ref<Grid>> List_mesh_Grid;
  std::vector<Ref<BoxCollider>> cellColliders;
  std::map<DicNameObjectType, std::unordered_map<Ref<Object>, std::string>> Dic_GameNameFromObject;
  int bubblesMade = 0;
  int mCountShotBall = 0;
  float GameStartMoveTime = 2;
  bool IsSkipMeshMove = false;
  bool FristCheckMesh = false;
  bool ShowingShow = false;
  bool IsCouldShot = true;
};
