#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"
#include "meta/reward_item.h"

// One day's cell of the sign-in panel.
class DailyItem : public Component {
 public:
  enum class MStatue { None, HadSignIn, ToDay, NoSignIn };

  int GetDayNumber() const { return DayNumber; }
  void GetDayNumber(int day);

  // The last day keeps the picture of its treasure box.
  void showReward(const RewardAttribute& reward);
  void UpdateStatue(MStatue status);
  void showBackground(Picture background);
  // Swaps the day's number for "Today".
  void markToday(bool today);

  Ref<Object> checkMark() const { return Check; }

 private:
  void onCreate() override;
  void Panelshow(bool dimmed);

  Ref<Image> RewardImage;
  Ref<Text> DayText;
  Ref<Text> RewardNumberText;
  Ref<Image> mLock;
  Ref<Object> Check;
  int DayNumber = 0;
  bool timed_ = false;
};
