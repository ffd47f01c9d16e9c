/*
 * Takes a level from its file to a playable field: it resets shared state, reads the level, then
 * has the cells and bubbles made and the opening started. onStart drives this in a fixed order,
 * because each step reads what an earlier one left in LevelData, in the list of cells or in the
 * physics world. A level that fails to load sends the player back to the map before any cell is
 * built. The last two methods serve the launch of a shot, and each undoes its own hold by a timer.
 */
#include "board/level_builder.h"

#include "aiming/idle_hint.h"
#include "board/bubble_count.h"
#include "board/cell_model.h"
#include "board/color_weights.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/landing_cells.h"
#include "board/level_data.h"
#include "board/object_pool.h"
#include "board/upright_bubbles.h"
#include "engine/storage/resources.h"
#include "meta/daily_data.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "services/ad_manager.h"
#include "services/auto_rate_panel.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"
#include "specials/bee_hits.h"
#include "specials/collect_tally.h"
#include "specials/color_changer.h"
#include "specials/combo_display.h"

namespace {

constexpr float kShotPause = 0.3f;
constexpr int kWaitingBees = 8;
const Vec2 kBeeParking{20, 0};

// Whatever outlives a scene and must not carry over from the level before.
void forgetPreviousLevel() {
  // Has to run before createMesh, createBall and LoadMap, which register the new cells and bubbles
  // with several of these same holders.
  GameBallPositionData::Instance().ClealDicMeshGrid();
  AllMeshsData::Init();
  CleanBallData::CleanBallNumber();
  BallAutoCorrect::forgetAll();
  GameWeight::Init();
  BaseBall::InitList();
  Ball_ChangeColorBall::ChangeColor_BanShotBall_false();
  Grid::waitForAnim = false;
  GameShowCombo::SetGameShowCombo();
}

void returnToMap() {
  // Both fields are set before the push, so the panel finds its destination when it opens.
  loadingPanel::NextLoadType = loadingPanel::LoadpanelType::map;
  loadingPanel::IsAutoShowStartPanel = false;
  UIManager::Instance().PushPanel(UIPanelType::loadingPanel);
}

void recordAttempt() {
  // While the LimitEnergy reward is running no life is spent, yet the attempt still counts towards
  // the rating panel.
  if (!REDOZA::mGameDate::DailyData::IsLimitTime(BubbleRewardType::LimitEnergy, true)) MGameDataInfo::ShamSpendLife(1);
  AutoRatePanel::GamePlayNumber(AutoRatePanel::GamePlayNumber() + 1);
}

}  // namespace

Ref<creatorBall> creatorBall::GetCreatorBall() { return Instance ? Instance : findObject<creatorBall>("Creator"); }

Ref<GameShowCombo> creatorBall::GetGameShowCombo() const { return GameShowCombo::GetGameShowCombo(); }

void creatorBall::onCreate() {
  mFunctionManager::Instance().beginLevel();
  EffectManger::Instance().CleanBallLight();
  GameTypeCollect::Instance().IsUpdateLocalCollectData(false);
}

void creatorBall::onStart() {
  Instance = *this;
  Meshes = findObject("-Meshes/-Ball");
  TalvernTools::AdmobManager::GetInstance()->HideBanner();
  GameSettingReset();
  forgetPreviousLevel();
  // Sets LevelData::Mode and LevelData::map, which the steps below read.
  if (!LoadLevel()) {
    returnToMap();
    return;
  }

  lockControls();
  if (LevelData::Mode == ModeGame::Rounded) {
    placeWheel();
  } else {
    GameStartMove();
  }
  // These three calls depend on each other: LoadMap places bubbles at the positions of cells made
  // by createMesh, and GetSquare throws on an empty list. getBallsForMesh then finds those bubbles
  // by a physics query.
  createMesh();
  LoadMap(LevelData::map);
  getBallsForMesh();
  // The wheel has no opening move to end by handing its bubbles to the cell model, which shrinks them while a shot
  // flies: the aim's line has no width, and so, through a field of full-sized bubbles, the shot would graze some that
  // the line passes by.
  if (LevelData::Mode == ModeGame::Rounded) AllMeshsData::Instance().AddCircleCollider();
  Meshes->add<AutoCheckBallsNumber>();

  if (MGameSwitch::GetGameStartCreatBug) ShowBugs();
  GamePoolManager::Instance().BeforeCreatbug(bug_hd, kWaitingBees, kBeeParking);
  ThreadManager::UpdateCountDownTime();
  // Reached only once the level has loaded, so a missing or malformed file costs the player no
  // life.
  recordAttempt();
}

void creatorBall::GameSettingReset() {
  MGameSwitch::GetGameLogicActiveStatue(true);
  MGameSwitch::IsBanGameingClickShot = false;
  MGameSwitch::IsAllowShowPoint = false;
  MGameSwitch::LeadManager::CouldChangeBall();
}

bool creatorBall::LoadLevel() {
  const int opened = GetGameData::GetOpeningLevel();
  // An opening level of 0 stands for no choice and opens level 1.
  mainscript::Instance->currentLevel = opened == 0 ? 1 : opened;
  return LoadDataFromLocal(mainscript::Instance->currentLevel);
}

bool creatorBall::LoadDataFromLocal(int level) {
  const std::string path = LevelData::resourcePathOf(level);
  const std::optional<std::string> text = resources::text(path);
  if (!text) {
    logError("{}: the level file is missing", path);
    return false;
  }
  try {
    // Parsing comes before the first assignment in there, so a malformed file throws while
    // LevelData still holds its former contents.
    ProcessGameDataFromString(*text);
    return true;
  } catch (const LevelFileError& error) {
    logError("{}, line {}: {}", path, error.line, error.what());
    return false;
  }
}

void creatorBall::ProcessGameDataFromString(std::string_view text) {
  const LevelFile level = parseLevelFile(text);
  maxCols = level.columns;
  maxRows = level.rows;
  limitType = level.limitType;
  LevelData::adopt(level);
}

void creatorBall::GetCoundShot(bool allowed) {
  IsCouldShot = allowed;
  if (!allowed) after(shotTimeDistance, [this] { IsCouldShot = true; });
}

void creatorBall::BanShowLogic() {
  // Switched off before the count is taken, so that the count includes this pause. If it then
  // reads 5 and a panel raises it to 6, the callback sees 6 and leaves the logic off.
  MGameSwitch::GetGameLogicActiveStatue(false);
  // A panel that opens meanwhile holds the level too, and it is then for that panel to let go.
  after(kShotPause, [ownPause = MGameSwitch::timesLogicSwitchedOff()] {
    if (MGameSwitch::timesLogicSwitchedOff() == ownPause) MGameSwitch::GetGameLogicActiveStatue(true);
  });
}
