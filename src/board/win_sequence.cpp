#include <algorithm>

#include "aiming/aim.h"
#include "aiming/booster_overlay.h"
#include "board/game_constants.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "board/level_status.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "meta/task_system.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "progress/quit_panel.h"
#include "progress/task_tip.h"
#include "shell/audio_manager.h"
#include "shell/sound_base.h"
#include "shell/switches.h"
#include "shell/ui_manager.h"
#include "specials/collect_tally.h"

namespace {

constexpr float kBackdropFadeSeconds = 0.35f;
constexpr float kWinMarkerDelay = 1.3f;
constexpr float kStarsArriveSeconds = 1;
constexpr float kPauseBeforeDrop = 0.5f;
constexpr float kBonusInterval = 0.075f;
constexpr float kShortestFall = 2;
constexpr int kLongestFall = 7;
constexpr float kPollSeconds = 0.1f;
constexpr float kTaskSlideSeconds = 2.75f;
constexpr int kLevelThatUnlocksTasks = 5;

constexpr float EampAddAnge = 0.3f;
constexpr float kSweepReach = 3;
constexpr float kBonusLift = 7;

void dropField() {
  for (const Ref<ball>& bubble : findObject("-Ball")->getAllInTree<ball>()) {
    if (bubble) bubble->StartFall();
  }
}

void dropBoosterBubbles() {
  for (const Ref<Object>& tagged : findObjectsTagged(BallString::BallTagString)) {
    if (const Ref<ball> bubble = tagged->get<ball>()) bubble->StartFall();
  }
}

// Empty while the tasks are still locked.
Ref<GameTaskTip> showLevelTask() {
  if (GetGameData::GetLevelStart(kLevelThatUnlocksTasks) < 1) return {};
  const Ref<GameTaskTip> tip = findObject<GameTaskTip>("UIManage/GameTaskTip");
  tip->ShowPanel(true);
  return tip;
}

// A bubble that never comes down must not keep the player from the result. Counted in game time, since the wall
// clock may be set back meanwhile.
Routine waitForFallingBubbles(float fallBegan) {
  while (findObject("StartFallMesh")->childCount() > 0) {
    const int waited = int(gameTime() - fallBegan);
    logWarning("检测时限:{}", waited);
    if (waited >= kLongestFall) {
      logWarning(">>>>超过最大时限:跳出");
      break;
    }
    co_await seconds(kPollSeconds);
  }
}

int starsEarnedBy(int score) {
  return score >= LevelData::star3 ? 3 : score >= LevelData::star2 ? 2 : score >= LevelData::star1 ? 1 : 0;
}

void storeResult() {
  mainscript& turn = *mainscript::Instance;
  int& score = mainscript::Score;
  // A win is always worth a star: without one the next level would stay locked.
  if (VersionUpdateSwitch::LowestScoredecision) score = std::max(score, LevelData::star1);
  turn.stars = std::max(turn.stars, starsEarnedBy(score));

  const int level = turn.currentLevel;
  if (MGameDataInfo::GetStarForLevel(level) < turn.stars) MGameDataInfo::SetStarForLvel(level, turn.stars);
  if (MGameDataInfo::GetBestScoreForLevel(level) < score) MGameDataInfo::storeWinningScore(level, score);
  GetGameData::PushScoreDataToDic(level, score, turn.stars);
  mainscript::ScoreFinal = true;
}

// Returns whether the tip has progress of an unfinished daily task to show.
bool commitCollected(Ref<GameTaskTip> tip) {
  if (tip) tip->LastCollectedNumber = TaskSystem::Out_DayTaskCollocted();
  GameTypeCollect::Instance().IsUpdateLocalCollectData(true);
  return tip && tip->LastCollectedNumber < std::min(TaskSystem::Out_DayTaskTarget, TaskSystem::Out_DayTaskCollocted());
}

}  // namespace

Routine GamePlay::WinAction() {
  stopPlay();
  if (LevelData::Mode == ModeGame::Vertical) {
    co_await seconds(kStarsArriveSeconds);
    findObject("CanvasPots/Black")->active(false);
    co_await seconds(kPauseBeforeDrop);
  } else if (LevelData::Mode == ModeGame::CleanAllBall) {
    logInfo("ModeGame.CleanAllBall");
  }
  dropBoosterBubbles();
  dropField();
  const Ref<GameTaskTip> tip = showLevelTask();

  logWarning("控制剩余的Ball的逻辑,剩余数量:{}", LevelData::LimitAmount());
  // Five moves bought just before the win are still on their way to the counter: they become bonus shots too.
  while (LevelData::LimitAmount() > 0 || InitScript::Instance->EffectIsPlaying) {
    if (LevelData::LimitAmount() > 0) fireBonusBubble();
    co_await seconds(kBonusInterval);
  }
  prefs::setString("WinTime", DateTime::now().text());
  const float fallBegan = gameTime();
  dropField();
  co_await seconds(kShortestFall);
  co_await waitForFallingBubbles(fallBegan);

  SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->aplauds);
  storeResult();
  logWarning("Open GameCountPanel");
  if (commitCollected(tip)) {
    tip->ShowPanel(false);
    co_await seconds(kTaskSlideSeconds);
  }
  if (!GameQuitPanel::QuitConfirmed) UIManager::Instance().PushPanel(UIPanelType::GameCountPanel);
}

void GamePlay::stopPlay() {
  const Ref<Image> backdrop = findObject<Image>("Canvas_out/BallEffectBG");
  if (backdrop->color.a > 0) tween::color(backdrop, kTransparent, kBackdropFadeSeconds);
  // The bonus shots take the launcher's bubbles, so an armed booster would go as a plain one.
  InitScript::Instance->ReturnUnfiredBubble();
  BoostMaskContral::GetBoostMaskContral()->object().active(false);
  logWarning("WinAction");
  MGameSwitch::GetGameLogicActiveStatue(false);
  if (const Ref<Object> music = findObject("Music")) music->active(false);
  DrawLine::GetDraswLine()->CloseTargetpoint();
  after(kWinMarkerDelay, [] { Object::create("win_change"); });
}

void GamePlay::fireBonusBubble() {
  mainscript& turn = *mainscript::Instance;
  // The slot notices in its next frame that its bubble has left: a shot released in the tick that the win begins is
  // still named there, and flies on as the player aimed it.
  Ref<Object> bubble = turn.GetBoxCatapult_Grid()->Busy();
  if (bubble && bubble->get<ball>()->HadShoot) bubble = nullptr;
  if (bubble) {
    turn.GetBoxSecond_Grid()->CouldCreatBall(true);
  } else {
    bubble = turn.createFirstBall(turn.boxCatapult->position());
  }
  bubble->parent(turn.Balls);
  GameWinShotAngle(bubble);
  bubble->tag(BallString::BallTagString);
  bubble->get<ball>()->PushBallAFterWin();
  LevelData::LimitAmount(LevelData::LimitAmount() - 1);
}

void GamePlay::GameWinShotAngle(Ref<Object> bubble) {
  EampX += EampshotLeft ? EampAddAnge : -EampAddAnge;
  if (std::abs(EampX) > kSweepReach) EampshotLeft = EampX < 0;
  bubble->getOrAdd<Body>()->addForce({EampX, kBonusLift});
  if (VersionUpdateSwitch::AddSound) AudioManager::Instance().PlaySound(AudioEnum::shootbubble);
}
