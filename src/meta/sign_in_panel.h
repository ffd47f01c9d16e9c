#pragma once

#include <array>
#include <vector>

#include "engine/render/picture.h"
#include "meta/reward_item.h"
#include "meta/sign_in_rules.h"
#include "shell/base_panel.h"

class DailyItem;

// The week's seven sign-in days. It claims today's by itself, and is built anew at every opening.
class mDailyCheckPanel : public BasePanel {
 public:
  using BubbleRewardType = ::BubbleRewardType;
  using RewardNumberType = ::RewardNumberType;

  // The items that a gift shows when it does not come from the star chest.
  class ExtraGift {
   public:
    using RewardAttribute = ::RewardAttribute;

    // Appends the items of an "extra_reward" text.
    static void Setting(std::string_view mdata);
    static const std::vector<RewardAttribute>& GetExtraReward() { return rewardAttributes; }

   private:
    static inline std::vector<RewardAttribute> rewardAttributes;
  };

  enum Background { kOtherDay, kToday, kLastDayToCome, kLastDayToday };

  Ref<Object> CloseButtong;
  std::array<Picture, 4> ItemBgTexture;  // by Background
  bool IsAutoClick = true;               // off: today's cell waits for a tap

  void OnExit() override;

  // The two answers to a broken streak.
  void EndCheck();
  void ContinueCheck();

  // The entrance with a fresh look at the server's record, and the entrance run back from its end.
  void StartAni();
  void CloseAni();
  // Ends with the panel.
  Routine DelayExecute(Action action, float delay);

  // Once the reward pop-up has gone, a seventh day shows and pays the whole of the week's extra reward.
  Routine GetExtraGift(int day);

 private:
  void onEnable() override;
  void onStart() override;

  void PnaelBaseDataSetting();
  void PanelSetting();
  void ReSetPanelSetting();
  void highlight(DailyItem& cell);
  int rewardIdOf(const DailyItem& cell) const;
  Routine AutoClick(Ref<DailyItem> cell);
  void claim(Ref<DailyItem> cell);
  void present(const DailyItem& cell, const std::vector<RewardAttribute>& rewards);

  std::vector<Ref<DailyItem>> ChiItem_DailyItem;
  DataResult record_;
  int DailyWeek = 1;
  bool CanCheck = false;  // a claim is due
  bool IsContinueCheck = false;
};
