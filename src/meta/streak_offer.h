#pragma once

#include "common/prelude.h"

// Inside the sign-in panel after a missed day: start over, or keep the streak for a video.
class DailyHarvest : public Component {
 public:
  Ref<Object> mEndStreakBtn;
  Ref<Object> mContinueBtn;

 private:
  void onStart() override;
};
