#pragma once

#include <vector>

#include "meta/reward_item.h"
#include "shell/base_panel.h"

// The star chest, which pays at every twenty stars: its panel, or its button on the map.
class RewardSystemPanel : public BasePanel {
 public:
  bool OnlyShowSlider = false;  // the button, not the panel

  // The milestone claimed last.
  static int HadGetReward();
  static void HadGetReward(int milestone);

  // Refreshes the progress and the buttons.
  void DataCheck();
  // The same, and the rewards of the next milestone.
  void CheckData();
  // The rewards of the last claim.
  const std::vector<RewardAttribute>& GetRewardAttributes() const { return rewardAttributes; }

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

 private:
  void onCreate() override;
  void onStart() override;

  void SliderContral(int gathered);
  void GetReward(int target);
  void Claim();
  void CloseLogic();
  void retire();
  void leaveAfter(float delay);

  Ref<Slider> mSlider;
  Ref<Text> mShowText;
  std::vector<Ref<Object>> RewardItemList;
  std::vector<RewardAttribute> rewardAttributes;
  RoutineHandle pendingExit_;
};
