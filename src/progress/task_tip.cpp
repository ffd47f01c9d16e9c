/*
 * Fills a strip with the figures of one task and slides it across the screen. Both routines park
 * it at the right, fill it with the share from before this level, and pass the new share to
 * slideAcross, which moves the bar there. The caller sets LastCollectedNumber before ShowPanel,
 * and onStart must have found the widgets by then.
 */
#include "progress/task_tip.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/task_system.h"
#include "progress/game_data.h"

namespace {

constexpr float kOffScreenX = 700;
constexpr float kSlideSeconds = 0.35f;
constexpr float kFillSeconds = 0.25f;
constexpr float kReadingSeconds = 2;

// A target of 0 gives an empty bar and no division by zero. The share is not capped: 12 of 10
// gives 1.2.
float shareOf(int count, int target) { return target > 0 ? float(count) / float(target) : 0; }

}  // namespace

void GameTaskTip::onStart() {
  park();
  ShowImage = object().at<Image>("ShowImage");
  PanelTitle = object().at<Text>("PanelTitle");
  TargetTitle = object().at<Text>("Target");
  PanelSlider = object().at<Slider>("Slider");
  SliderText = object().at<Text>("Slider/SliderText");
}

void GameTaskTip::ShowPanel(bool showLine) { startRoutine(showLine ? ShowLine() : ShowCollect()); }

void GameTaskTip::park() { object().localPosition({kOffScreenX, object().localPosition().y}); }

void GameTaskTip::SettingPanel(const Content& content) {
  PanelTitle->text = content.title;
  TargetTitle->text = content.target;
  PanelSlider->value(content.sliderValue);
  SliderText->text = content.sliderText;
  ShowImage->picture = content.picture;
  // With no picture the image is switched off, and there is no native size to take.
  ShowImage->enabled(content.picture != nullptr);
  if (content.picture) ShowImage->useNativeSize();

  Object& picture = ShowImage->object();
  picture.scale(content.pictureScale);
  // The picture's children belong to the collect task, so the level task hides them; otherwise
  // they are shown first and then set for the collected type.
  for (const Ref<Object>& marker : picture.children()) marker->active(!content.isLine);
  if (!content.isLine) TaskSystem::SettingBallChi_Static(TaskSystem::Out_CollectType, picture);
}

// Only a level's first win moves the task on. Without the server there is no task. A goal passed before its reward
// is claimed reads as met.
bool GameTaskTip::ShowLineTask() {
  const int target = TaskSystem::Out_LineTaskTarget;
  const int level = GetGameData::GetOpeningLevel();
  if (target <= 0 || MGameDataInfo::GetStarForLevel(level) > 0) return false;
  // At level 7 with target 10 the bar starts at 0.6, the text reads 7-10 at once, and ShowLine
  // then fills the bar to 0.7. At level 12 the text stops at 10-10.
  SettingPanel({.title = "Level+sprint",
      .target = fmt::format("Reach+level+{}", target),
      .sliderValue = shareOf(level - 1, target),
      .sliderText = fmt::format("{}-{}", std::min(level, target), target),
      .picture = Level_Sprite,
      .pictureScale = 0.9f,
      .isLine = true});
  return true;
}

void GameTaskTip::ShowDayTask() {
  const int target = TaskSystem::Out_DayTaskTarget;
  // With 4 collected before the level, 9 now and a target of 20, the bar starts at 0.2 under the
  // text 9-20 and ShowCollect fills it to 0.45.
  SettingPanel({.title = "Collect+" + enumName(TaskSystem::Out_CollectType),
      .target = fmt::format("Collect+{}", target),
      .sliderValue = shareOf(LastCollectedNumber, target),
      .sliderText = fmt::format("{}-{}", std::min(TaskSystem::Out_DayTaskCollocted(), target), target),
      .picture = TaskSystem::Out_CollectTypeSprite,
      .pictureScale = 1.5f,
      .isLine = false});
}

Routine GameTaskTip::ShowLine() {
  park();
  // With no level task to show, the strip just stays parked out of view.
  if (!ShowLineTask()) co_return;
  co_await slideAcross(shareOf(GetGameData::GetOpeningLevel(), TaskSystem::Out_LineTaskTarget));
}

Routine GameTaskTip::ShowCollect() {
  park();
  ShowDayTask();
  co_await slideAcross(shareOf(TaskSystem::Out_DayTaskCollocted(), TaskSystem::Out_DayTaskTarget));
}

Routine GameTaskTip::slideAcross(float progress) {
  // The strip overshoots a little and settles at 0; the wait is as long as the slide, so the bar
  // starts to move only once the strip has arrived.
  tween::moveLocalX(object(), 0, kSlideSeconds).ease(Ease::OutBack);
  co_await seconds(kSlideSeconds);
  tween::value(*this, PanelSlider->value(), progress, kFillSeconds, [this](float value) {
    PanelSlider->value(value);
  }).ease(Ease::Linear);
  // The fill is not waited for, so its 0.25 seconds are part of these 2, and the strip starts to
  // leave about 2.35 seconds after it set off.
  co_await seconds(kReadingSeconds);
  // It leaves to the left, so the next showing has to park it at the right again before it slides
  // in.
  tween::moveLocalX(object(), -kOffScreenX, kSlideSeconds).ease(Ease::InOutBack);
}
