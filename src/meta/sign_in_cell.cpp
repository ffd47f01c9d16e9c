/*
 * Draws one day of the sign-in week: its number, its reward, and whether it is claimed, today's or
 * neither. The day must be set before showReward, which spares the last day's picture, and
 * showReward must run before UpdateStatue, which needs to know whether the reward is timed.
 */
#include "meta/sign_in_cell.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/panel_tools.h"
#include "meta/sign_in_rules.h"
#include "meta/stored_time.h"

namespace {

constexpr Color kDayColor{0.7f, 0.27f, 0.07f};
constexpr Vec2 kTimePlace{-4.8f, -39.2f};
constexpr Vec2 kCountPlace{44, -39.2f};

}  // namespace

void DailyItem::onCreate() {
  RewardImage = object().at<Image>("Image");
  DayText = object().at<Text>("Tip");
  RewardNumberText = object().at<Text>("Image/Text");
  mLock = object().at<Image>("Image/LimitTime");
  Check = object().at("Image/Image");
}

void DailyItem::GetDayNumber(int day) {
  DayNumber = day;
  DayText->text = fmt::format("Day {}", day);
}

void DailyItem::showReward(const RewardAttribute& reward) {
  logError("RewardInt:{}", reward.Type);
  timed_ = reward.timed();
  if (DayNumber != kDaysPerWeek) RewardImage->picture = itemIcon(reward.Type);
  // A timed reward shows its duration as a clock and another its count, such as x3; each kind of
  // text has its own place.
  RewardNumberText->text = timed_ ? clockText(reward.Time, '=') : fmt::format("x{}", reward.Number);
  RewardNumberText->object().anchoredPosition(timed_ ? kTimePlace : kCountPlace);
  RewardImage->object().active(true);
}

void DailyItem::UpdateStatue(MStatue status) {
  const bool claimed = status == MStatue::HadSignIn;
  Check->active(claimed);
  RewardNumberText->object().active(!claimed);
  mLock->object().active(timed_ && !claimed);
  markToday(status == MStatue::ToDay);
  // Only today's cell can be tapped. None and NoSignIn look the same.
  object().get<Button>()->enabled(status == MStatue::ToDay);
  Panelshow(claimed);
}

void DailyItem::showBackground(Picture background) { object().get<Image>()->picture = std::move(background); }

// The panel also calls this on a claimed cell, after UpdateStatue; the dimming and the disabled
// button then stay as they were.
void DailyItem::markToday(bool today) {
  DayText->object().active(!today);
  object().at("Today")->active(today);
}

void DailyItem::Panelshow(bool dimmed) {
  const float alpha = dimmed ? 0.5f : 1;
  RewardImage->color = RewardNumberText->color = mLock->color = kWhite.withAlpha(alpha);
  DayText->color = kDayColor.withAlpha(alpha);
}
