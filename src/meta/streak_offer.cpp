/*
 * Wires the two choices: ending the streak acts at once, keeping it waits for the video, and
 * either one informs the sign-in panel before removing this object.
 */
#include "meta/streak_offer.h"

#include "meta/panel_tools.h"
#include "meta/sign_in_panel.h"

void DailyHarvest::onStart() {
  const Ref<mDailyCheckPanel> panel = object().parent()->get<mDailyCheckPanel>();
  onClick(mEndStreakBtn, [this, panel] {
    panel->EndCheck();
    object().remove();
  });
  onClick(mContinueBtn, [this, panel] {
    logError("观看视频");
    offerVideo("video_DailyPanel", mContinueBtn->find("LoadingArea"), whileAlive([this, panel] {
      panel->ContinueCheck();
      object().remove();
    }));
  });

  for (const Ref<Object>& button : {mEndStreakBtn, mContinueBtn}) {
    button->scale(0);
    tween::scale(button, 1, 0.25f);
  }
}
