/*
 * Writes the labels of a running level. Moves, level, lives and gems are compared with the value
 * last shown, while the score climbs towards the real one over several calls. Since the remembered
 * values outlive a level, beginLevel must run before the labels of a new one are updated, or a
 * fresh label with an unchanged value would not be written.
 */
#include "board/level_data.h"
#include "board/level_status.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "shell/character_animation.h"
#include "shell/function_manager.h"

namespace {

constexpr float kFewMoves = 5;
constexpr Color kAlarmRed{1, 0, 0, 1};
constexpr int kSmallestScoreStep = 50;
constexpr int kScoreRollGap = 200;  // a smaller gain is shown at once

template <class Number>
void showIfChanged(Text& label, std::optional<Number>& shown, Number value) {
  // An empty optional differs from every number, so the first call after beginLevel writes the
  // label even for 0.
  if (std::exchange(shown, value) != value) label.text = fmt::format("{}", value);
}

}  // namespace

void mFunctionManager::beginLevel() {
  EampLimitAmount.reset();
  mOpenLevel = mLife = UIGameGems = std::nullopt;
  mScore = 0;
  mIsPlaySadStatue = false;

  mGameEffecting = GameEffectType::None;
  GameEffect = nullptr;
  InvokeAction = nullptr;
  ListBalls.clear();
}

void mFunctionManager::Counter_Update_Move(Ref<Text> label) {
  showIfChanged(*label, EampLimitAmount, LevelData::LimitAmount());

  const bool runningOut =
      LevelData::LimitAmount() <= kFewMoves && GamePlay::Instance->GameStatus() == GameState::Playing;
  IsPlaySadStatue(runningOut);
  label->color = runningOut ? kAlarmRed : kWhite;

  const Ref<ClipPlayer> pulse = label->object().get<ClipPlayer>();
  // Goes on only when the clip's state and the alarm differ, so the sound is not repeated on each
  // frame while the clip plays.
  if (!pulse || pulse->playing() == runningOut) return;
  if (runningOut) {
    pulse->play();
    AudioManager::Instance().PlaySound(AudioEnum::alert_show);
  } else {
    pulse->time(0);  // or the label would keep the size of the moment
    pulse->stop();
  }
}

void mFunctionManager::IsPlaySadStatue(bool sad) {
  // The pose is requested only when the mood changes; asking on every frame would start it over
  // and over.
  if (std::exchange(mIsPlaySadStatue, sad) == sad) return;
  using Pose = SpineAnimationManager::PeopleSpienStatue;
  SpineAnimationManager::Instance().ContralPeopleAnimation(sad ? Pose::Sad : Pose::Respiratory, true, sad);
}

void mFunctionManager::Counter_Update_Score(Ref<Text> label) {
  const int gap = mainscript::Score - mScore;
  if (gap == 0) return;
  // A gap of 1000 closes by random steps of 50 to 200 per call, and a gap of 120 at once. Steps
  // are drawn only from a gap of 200 up, so the shown score cannot overshoot. A score that has
  // dropped is also taken over at once.
  mScore += gap >= kScoreRollGap ? visualRandom().below(kSmallestScoreStep, kScoreRollGap) : gap;
  label->text = std::to_string(mScore);
}

void mFunctionManager::Counter_Update_Level(Ref<Text> label) { showIfChanged(*label, mOpenLevel, GetOpenLevel()); }

void mFunctionManager::Counter_Update_Lifes(Ref<Text> label) {
  showIfChanged(*label, mLife, InitScript::Instance->GetLife());
}

void mFunctionManager::UpdateUIGems(Ref<Text> label) { showIfChanged(*label, UIGameGems, InitScript::Gems); }
