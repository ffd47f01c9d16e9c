/*
 * Shows the sign-in week and claims the day that is due. Each enabling fetches the server's
 * record; the reply is judged, the cells are painted from the stored streak count, and today's
 * cell is claimed by a routine or waits for a tap. The service then counts the day, asks the
 * server and grants the rewards, while the panel only shows the outcome. The cells must exist
 * before the record arrives, because painting and highlighting index them by day.
 */
#include "meta/sign_in_panel.h"

#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/sign_in_button.h"
#include "meta/sign_in_cell.h"
#include "meta/sign_in_service.h"
#include "shell/box_animation.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/switches.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kClaimDelay = 0.5f;
constexpr float kPopUpPollSeconds = 0.25f;

}  // namespace

void mDailyCheckPanel::ExtraGift::Setting(std::string_view mdata) {
  for (const std::string& item : split(mdata, ';')) {
    // An item that cannot be read is skipped and the rest are still added.
    if (const std::optional<RewardAttribute> reward = parseReward(item)) rewardAttributes.push_back(*reward);
  }
}

void mDailyCheckPanel::onEnable() { StartAni(); }

void mDailyCheckPanel::StartAni() {
  playClip(object(), "PanelEnterEXIT");
  // The reply is dropped if the panel has gone by then. A fresh record also withdraws any earlier
  // forgiveness of a broken streak.
  signIn::GetServerDailyData(signIn::KeepReply::Yes, whileAlive([this](const DataResult& record) {
    record_ = record;
    IsContinueCheck = false;
    PnaelBaseDataSetting();
  }));
}

void mDailyCheckPanel::CloseAni() { rewindClip(object(), "PanelEnterEXIT"); }

Routine mDailyCheckPanel::DelayExecute(Action action, float delay) {
  return mFunctionManager::IE_delayAction(std::move(action), delay);
}

void mDailyCheckPanel::onStart() {
  mUGUIContranl::MapClickActive = mUGUIContranl::MapMove = false;
  onClick(CloseButtong, [this] { closePanel(*this); });
  for (const Ref<Object>& cell : object().at("Image/Panel")->children()) {
    // The order of the children gives the days: the first child is day 1, since the size is read
    // after the push.
    ChiItem_DailyItem.push_back(cell->add<DailyItem>());
    ChiItem_DailyItem.back()->GetDayNumber(int(ChiItem_DailyItem.size()));
  }
  SettingBGPanelColor(object().get<Image>());
}

void mDailyCheckPanel::OnExit() {
  BasePanel::OnExit();
  discard(UIPanelType::DailyCheckPanel);
}

void mDailyCheckPanel::PnaelBaseDataSetting() {
  // A finished week stays on show until the next day begins.
  if (signIn::GetCheckedNumber() >= kDaysPerWeek && isNewSignInDay(record_)) signIn::GetCheckedNumber(0);

  // While a claim has no settled outcome nothing is due, so a panel reopened in the meantime
  // cannot send a second claim for the same day.
  const SignInVerdict verdict = signIn::claimUnderWay()
                                    ? SignInVerdict::NotDue
                                    : judgeSignIn(record_, signIn::GetCheckedNumber(), IsContinueCheck);
  // CanCheck stays false on a broken streak, so no cell is claimed until EndCheck or ContinueCheck
  // gives the answer.
  if (verdict == SignInVerdict::StreakBroken) spawn("Panel/Daily/DailyHarvest", object());
  CanCheck = verdict == SignInVerdict::Due;
  logInfo("DailyCheckPanel_cancheck{}", CanCheck);

  DailyWeek = signInWeek(record_.last_reward);
  PanelSetting();
  // Nothing is due, so the day claimed last is marked as today's: a count of 3 picks index 2. A
  // count of zero has no such cell and would give index -1.
  if (verdict == SignInVerdict::NotDue && signIn::GetCheckedNumber() > 0) {
    highlight(*ChiItem_DailyItem.at(std::min(signIn::GetCheckedNumber(), kDaysPerWeek) - 1));
  }
}

// With 3 days claimed and a claim due, days 1 to 3 are painted as claimed, day 4 as today's and
// days 5 to 7 as to come. Without a due claim day 4 looks like those after it.
void mDailyCheckPanel::PanelSetting() {
  using Status = DailyItem::MStatue;
  const int claimed = signIn::GetCheckedNumber();
  for (const Ref<DailyItem>& cell : ChiItem_DailyItem) {
    const int day = cell->GetDayNumber();
    // Without the extra this yields one reward at most. An unreadable row yields none, and the
    // cell keeps what it showed.
    for (const RewardAttribute& reward : signIn::rewardsOf(record_, rewardIdOf(*cell), false)) cell->showReward(reward);
    // The seventh cell keeps its own background until it is claimed or becomes today's.
    if (day != kDaysPerWeek || day <= claimed) cell->showBackground(ItemBgTexture[kOtherDay]);

    if (!CanCheck || day != claimed + 1) {
      cell->UpdateStatue(day <= claimed ? Status::HadSignIn : Status::NoSignIn);
      continue;
    }
    cell->UpdateStatue(Status::ToDay);
    cell->showBackground(ItemBgTexture[day == kDaysPerWeek ? kLastDayToday : kToday]);
    logInfo("{}/{}/{}", day, rewardIdOf(*cell), record_.last_reward);
    if (IsAutoClick) {
      startRoutine(AutoClick(cell));
    } else {
      ButtonExtension::SettingButton(
          cell->object(), [this, cell] { claim(cell); }, true);
    }
  }
}

void mDailyCheckPanel::highlight(DailyItem& cell) {
  cell.showBackground(ItemBgTexture[kToday]);
  cell.markToday(true);
}

// Day 3 is reward 3 in week 1 and 3 + 7 * 1 = 10 in week 2.
int mDailyCheckPanel::rewardIdOf(const DailyItem& cell) const {
  return cell.GetDayNumber() + kDaysPerWeek * (DailyWeek - 1);
}

void mDailyCheckPanel::EndCheck() {
  logWarning("中断签到，从头再来");
  // The count must be zero before the repaint, which then takes day 1 as today's and, with
  // IsAutoClick, starts its claim.
  signIn::GetCheckedNumber(0);
  ReSetPanelSetting();
}

void mDailyCheckPanel::ContinueCheck() {
  logWarning("中断签到，继续签到");
  logInfo("扣除对应的金额");
  // judgeSignIn now passes over the gap and keeps the count, so a streak of 3 goes on with day 4.
  IsContinueCheck = true;
  PnaelBaseDataSetting();
}

// A new streak begins with the first day of the first week.
void mDailyCheckPanel::ReSetPanelSetting() {
  DailyWeek = 1;
  CanCheck = true;
  PanelSetting();
  // PanelSetting leaves this background alone while the seventh day is unclaimed, so it is set
  // here.
  ChiItem_DailyItem.back()->showBackground(ItemBgTexture[kLastDayToCome]);
}

Routine mDailyCheckPanel::GetExtraGift(int day) {
  while (mFunctionManager::Instance().IsShowingGetRewardAni) co_await seconds(kPopUpPollSeconds);
  if (day % kDaysPerWeek != 0) co_return;

  spawn("Panel/Daily/ExtraGiftAni", object());
  ExtraGift::Setting(signIn::extraRewardText(record_));
  for (const RewardAttribute& reward : ExtraGift::GetExtraReward()) mGameDate::DailyData::RewardLogic(reward);
}

// The claim goes out 0.85 seconds after the start, 0.5 of waiting and 0.35 of the check mark
// growing, just as the mark begins to shrink back.
Routine mDailyCheckPanel::AutoClick(Ref<DailyItem> cell) {
  co_await seconds(kClaimDelay);
  cell->checkMark()->active(true);
  tween::scale(cell->checkMark(), 1.3f, 0.25f);
  co_await seconds(0.35f);
  tween::scale(cell->checkMark(), 1, 0.1f);
  claim(cell);
}

void mDailyCheckPanel::claim(Ref<DailyItem> cell) {
  const int day = cell->GetDayNumber();
  logInfo("点击签到：{}", day);
  cell->checkMark()->active(true);
  // Disabled until the reply, so that a second tap cannot claim the day again.
  cell->object().get<Button>()->enabled(false);
  if (AutoCheckDaily::Instance) AutoCheckDaily::Instance->stopTip();

  const auto rewards = signIn::rewardsOf(record_, rewardIdOf(*cell), IsAutoClick && day == kDaysPerWeek);
  // The service grants the rewards before it calls back. whileAlive guards only the display, so
  // closing the panel early does not cost the player the reward.
  signIn::claim(record_, day, rewardIdOf(*cell), rewards, whileAlive([this, cell, rewards](bool granted) {
    if (granted) return present(*cell, rewards);
    // Takes the check mark off and enables the button again; the service has already put the
    // streak count back.
    cell->UpdateStatue(DailyItem::MStatue::ToDay);
    UIManager::Instance().popMessage(object(), "No connection. Try again later!", false);
  }));
}

void mDailyCheckPanel::present(const DailyItem& cell, const std::vector<RewardAttribute>& rewards) {
  playClip(*cell.checkMark(), "Daily_Item_CheckAni");
  // When the player taps, or when no reward could be read, the check mark's animation is all that
  // is shown.
  if (!IsAutoClick || rewards.empty()) return;
  if (cell.GetDayNumber() != kDaysPerWeek) {
    return mFunctionManager::Instance().ActiveGetRewardPanel(
        itemIcon(rewards.front().Type), {}, amountText(rewards.front()));
  }

  // The seventh day may pay two rewards, so it uses the box, which is filled before it is made
  // visible.
  const Ref<BoxAnimation> box = object().at<BoxAnimation>("Panel/BoxAnimation");
  for (const RewardAttribute& reward : rewards) {
    box->AddRewardList(std::to_string(reward.Number), itemIcon(reward.Type), false);
  }
  object().at("Panel")->active(true);
}
