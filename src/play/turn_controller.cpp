/*
 * Runs a level from frame to frame: it resolves the landed shot, tests for win and loss, and keeps
 * the stars and the score bar up to date. A shot arrives in checkBall, set by ball::handOver, and
 * resolveLandedBubble takes it out again. From then on mEampCheckball names it, so that it can be
 * removed later if it was popped.
 */
#include "aiming/idle_hint.h"
#include "board/bubble_count.h"
#include "board/game_switches.h"
#include "board/screen_fit.h"
#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "play/ball.h"
#include "play/running_level.h"
#include "progress/player_store.h"
#include "progress/score_bar.h"
#include "shell/function_manager.h"
#include "specials/collectable.h"
#include "specials/combo_display.h"
#include "specials/elements.h"

using namespace play;

namespace {

constexpr int kTopStarsToWin = 6;
constexpr float kLossDelay = 1.5f;
constexpr float kCalmAfterPops = 0.7f;
constexpr float kDropTime = 0.5f;
constexpr float kOwnVolume = 0.5f;
constexpr float kBarShareAtThreeStars = 0.9f;
constexpr char kExtraFallPassKey = 'v';

Ref<SoundSource> levelMusic() { return findObject<SoundSource>("Music (1)"); }

bool noMoveLeft() { return status() == GameState::Playing && LevelData::LimitAmount() <= 0; }

}  // namespace

void mainscript::onCreate() {
  ++LevelCounter::levelsCounted;
  if (!InitScript::Instance) object().add<InitScript>();
  currentLevel = prefs::getInt("OpenLevel", 1);
  // With autoplay off, checkBGM alone decides from the player's setting whether the music starts.
  levelMusic()->autoplay = false;
  startRoutine(CheckColors());
}

void mainscript::onStart() {
  // play::turn() dereferences this pointer, so it is set before the rest of the start-up.
  Instance = *this;
  Score = 0;
  ScoreFinal = false;
  doubleScore = 1;
  topBorder += GameScreenFit::GetTopBorederMinHeight() - GameScreenFit::ScreenData().TopBorderPos;  // taller screens
  object().get<SoundSource>()->volume(prefs::getInt("noSound") == 1 ? 0 : kOwnVolume);
  GamePlay::Instance->GameStatus(GameState::BlockedGame);
  ThreadManager::StartThread();
  checkBGM();
  startRoutine(CheckOnceBout());
}

void mainscript::onFrame() {
  if (input::keyPressed(kExtraFallPassKey)) OverrideDestroyAloneBall();
  if (checkBall && takesShots()) resolveLandedBubble();
  if (gameTime() > dropDownTime) dropDownTime = 0;
  testWinAndLoss();
  updateStars();
  if (ThreadManager::GetShowCHangeBallTipStatue()) ThreadManager::ShowTip();
}

Ref<Grid> mainscript::GetBoxCatapult_Grid() {
  if (!BoxCatapult_Grid) BoxCatapult_Grid = boxCatapult->get<Grid>();
  return BoxCatapult_Grid;
}

Ref<Grid> mainscript::GetBoxSecond_Grid() {
  if (!BoxSecond_Grid) BoxSecond_Grid = boxSecond->get<Grid>();
  return BoxSecond_Grid;
}

Ref<GameShowCombo> mainscript::GetGameShowCombo() const { return GameShowCombo::GetGameShowCombo(); }

void mainscript::checkBGM() {
  if (prefs::getInt("Music", 1) == 1) levelMusic()->play();
}

// Popping begins at once but ends only after a calm of 0.7 seconds; until then outOfMoves cannot
// report a loss.
void mainscript::DestoryCoring(bool popping) {
  if (popping) {
    mDestoryCoring = true;
    return;
  }
  after(kCalmAfterPops, [this] {
    mDestoryCoring = false;
    MGameSwitch::IsBanGameingClickShot = false;
  });
}

// Given a shot, it remembers it; given none, it schedules the removal of the remembered one, and
// isAboutToRemove holds while that is pending.
void mainscript::EampCheckBall(Ref<Object> shot) {
  if (shot) {
    mEampCheckball = shot;
    return;
  }
  shotRemoval_ = after(0, [this] {
    // Until a new shot is resolved this still names the last miss, which has to stay in its cell.
    if (!mEampCheckball || !mEampCheckball->get<ball>()->Destroyed) return;
    // The name is cleared before the removal, so mEampCheckball does not go on naming a removed
    // bubble. The tally needs the bubble, so it comes before remove().
    const Ref<Object> popped = std::exchange(mEampCheckball, nullptr);
    popped->parent(nullptr);
    popped->get<ball>()->tally();
    popped->remove();
  });
}

bool mainscript::isAboutToRemove(const Object& bubble) const {
  return mEampCheckball.get() == &bubble && shotRemoval_.running();
}

void mainscript::forgetResolvedShot(const Object& bubble) {
  if (mEampCheckball.get() == &bubble) mEampCheckball = nullptr;
}

void mainscript::resolveLandedBubble() {
  // Emptied first, so that the next frame does not resolve the same landing again.
  const Ref<Object> landed = std::exchange(checkBall, nullptr);
  landed->get<ball>()->checkNearestColor();
  EampCheckBall(landed);
  GetShotBallHitPosition = landed->position();
  OverrideDestroyAloneBall(landed);
  if (bounceCounter > 0) {
    bounceCounter = 0;
    // Until this time has passed, ball::speedIsGoverned is false and shot speeds are not clamped.
    // Set at second 10, it reads 10.5, and the first frame after that puts it back to 0.
    dropDownTime = gameTime() + kDropTime;
  }
}

// Vertical, CleanAllBall and Rounded also test the state of play, so they stop reporting a win
// once testWinAndLoss has set it.
bool mainscript::goalIsMet() const {
  switch (LevelData::Mode) {
    case ModeGame::Vertical: return TargetCounter1 >= kTopStarsToWin && status() == GameState::Playing;
    case ModeGame::CleanAllBall: return CleanBallData::UIBallNumber() == 0 && status() == GameState::Playing;
    case ModeGame::Rounded: return TargetCounter1 >= 1 && status() == GameState::WaitForTarget2;
    case ModeGame::Collect: return Ball_Collect::IsWin();
    case ModeGame::Animals: break;
  }
  return false;
}

// Having no moves is not enough: closeTurn stores the last shot in newBall, and while it is there,
// or bubbles pop or an effect plays, the level is still undecided.
bool mainscript::outOfMoves() const {
  return noMoveLeft() && !mDestoryCoring && !newBall && !AddElement::Instance().IsPlayingEffect();
}

void mainscript::testWinAndLoss() {
  if (goalIsMet()) {
    GamePlay::Instance->GameStatus(GameState::Win);
  } else if (outOfMoves() && !lossCheck_.running()) {
    // The condition holds for many frames, and the running check keeps each of them from starting
    // another.
    lossCheck_ = startRoutine(IE_FaildDelayCheck());
  }
}

// The last shot may yet win the level, and extra moves may arrive or be on their way.
Routine mainscript::IE_FaildDelayCheck() {
  co_await seconds(kLossDelay);
  if (noMoveLeft() && !InitScript::Instance->EffectIsPlaying) GamePlay::Instance->GameStatus(GameState::GameOver);
}

// The bar follows the score as it rolls up on screen, the stars follow the real one.
void mainscript::updateStars() {
  const auto shownScore = float(mFunctionManager::Instance().GetMscore());
  // With star3 at 2000, a shown score of 1000 fills 0.45 of the bar and 2000 fills 0.9. The lower
  // bound of 1 avoids dividing by zero.
  ProgressBarScript::Instance->UpdateDisplay(shownScore * kBarShareAtThreeStars / float(std::max(LevelData::star3, 1)));

  const std::array thresholds{LevelData::star1, LevelData::star2, LevelData::star3};
  for (int index = 0; index < int(thresholds.size()); ++index) {
    if (Score < thresholds[index]) continue;
    // With thresholds 500, 1000 and 2000, a score of 1200 gives two stars. The maximum keeps stars
    // already won.
    stars = std::max(stars, index + 1);
    ActiveStarts(index);
  }
}

void mainscript::ActiveStarts(int index) {
  // updateStars calls this on every frame above the threshold; the flag lets the star fly only
  // once.
  if (std::exchange(StartsActives[index], true)) return;
  const Ref<Object> mark = starsObject[index];
  // The mark is switched on by the callback given to the flight, not here.
  mFunctionManager::Instance().PeopleContral_playStartFly(mark->parent(), whileAlive([mark] { mark->active(true); }));
}
