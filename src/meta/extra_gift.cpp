/*
 * Shows the items of a gift and lets the player close it after three seconds. Flags on
 * mFunctionManager decide where the items come from, so they must be set before the gift starts.
 * Closing runs the follow-up actions kept there, once each, and removes the gift.
 */
#include "meta/extra_gift.h"

#include "engine/build/spawn.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/panel_tools.h"
#include "meta/sign_in_panel.h"
#include "meta/star_chest_panel.h"
#include "meta/stored_time.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"

namespace {

constexpr float kSecondsBeforeClose = 3;
constexpr std::size_t kSlots = 3;

void showItem(const Object& slot, const RewardAttribute& item) {
  slot.get<Group>()->opacity = 1;
  slot.at<Image>("Prop")->picture = itemIcon(item.Type);
  slot.at("Prop")->getInTree<Text>()->text = ExtraGifAni::GetShowText(item.Number, item.Time);
}

void runOnce(Action& action) {
  // The action is emptied before it runs, so a new one that it stores in the same place survives.
  if (const Action taken = std::exchange(action, {})) taken();
}

}  // namespace

std::string ExtraGifAni::GetShowText(int number, int minute) {
  // A positive number wins; otherwise the minutes are shown as a clock text.
  return number > 0 ? fmt::format("x{}", number) : clockText(minute);
}

void ExtraGifAni::onStart() {
  after(kSecondsBeforeClose, [this] { DelaySetting(); });
  logInfo("OnEanble");
  playClip(*object().at("Panel"), "Daily_ExtraGift_Ani2");
  GiftSetting();
}

std::vector<RewardAttribute> ExtraGifAni::chooseItems() {
  const mFunctionManager& hub = mFunctionManager::Instance();
  if (!hub.RewardSystemToGift && !hub.ShopToGift) return mDailyCheckPanel::ExtraGift::GetExtraReward();

  object().at<Image>("Panel/ShowText")->color = kTransparent;
  // Wins if both flags are set. A gift from the shop alone gets an empty list, and GiftSetting
  // then fills no slot.
  if (hub.RewardSystemToGift) {
    return findObject<RewardSystemPanel>("UIManage/RewardSystemPanel(Clone)")->GetRewardAttributes();
  }
  logInfo("ShopToGift");
  return {};
}

void ExtraGifAni::GiftSetting() {
  const std::vector<RewardAttribute> items = chooseItems();
  // Must return before the slots are chosen: with no items, size minus one would wrap around to a
  // huge index.
  if (items.empty()) return logInfo("额外签到奖励数数量:{}", items.size());

  const Ref<Object> left = object().at("Panel/Gift/Capacity1");
  const Ref<Object> middle = object().at("Panel/Gift/Capacity2");
  const Ref<Object> right = object().at("Panel/Gift/Capacity3");
  const std::vector<Ref<Object>> slotsByCount[kSlots] = {{middle}, {left, right}, {left, middle, right}};
  // One item takes the middle, two take the sides, and three or more take all the slots.
  const std::vector<Ref<Object>>& slots = slotsByCount[std::min(items.size(), kSlots) - 1];

  for (std::size_t i = 0; i < slots.size(); ++i) showItem(*slots[i], items[i]);
  // Of five items, the fourth leaps to the left and the fifth to the right, as would any after it.
  for (std::size_t i = kSlots; i < items.size(); ++i) startRoutine(IE_CreatGiftItem(middle, items[i], i == kSlots));
}

// An item that has no slot leaps out of the middle one.
Routine ExtraGifAni::IE_CreatGiftItem(Ref<Object> model, RewardAttribute item, bool left) {
  const Ref<Object> copy = spawnCopy(*model, model->parent());
  copy->active(true);
  copy->scale(0);
  showItem(*copy, item);
  // The copy stays at scale 0, and so unseen, during this wait.
  co_await seconds(1.4f);

  // Read after the wait, so the leap starts from where the middle slot stands by then.
  const Vec2 from = model->localPosition();
  const float side = left ? -1 : 1;
  copy->localPosition(from);
  tween::scale(copy, 1.025f, 0.6f);
  tween::pathLocal(copy, {from + Vec2{side * 35, 100}, from + Vec2{side * 150, -200}}, 0.75f);
}

void ExtraGifAni::DelaySetting() {
  // The close button gets its action only now, which is what holds the gift open for three
  // seconds.
  ButtonExtension::SettingButton(object().at("CloseBtn"), [this] {
    logInfo(">><<><><");
    mFunctionManager& hub = mFunctionManager::Instance();
    // Taking the flag also clears it, so the next gift is not treated as one from the shop.
    // GiftGold_action runs for gifts of any source.
    if (std::exchange(hub.ShopToGift, false)) runOnce(hub.ShowToGift_action);
    runOnce(hub.GiftGold_action);
    object().remove();
  });
}
