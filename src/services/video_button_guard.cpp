/*
 * Asks the ad manager whether a rewarded ad is there and matches the group's opacity and input
 * flags to the answer, so a visible cover also blocks presses.
 */
#include "services/video_button_guard.h"

#include "engine/ui/canvas.h"
#include "services/ad_manager.h"

using TalvernTools::AdmobManager;

void AutoShowLoading::onRemove() {
  if (const Ref<AdmobManager> ads = AdmobManager::GetInstance()) ads->loadRewardedAdSuccess.disconnect(*this);
}

void AutoShowLoading::VideoButtonStatue() {
  if (!mCanvasGourp) mCanvasGourp = object().get<Group>();
  const Ref<AdmobManager> ads = AdmobManager::GetInstance();
  const bool waiting = !ads->isAdRewardReceive();
  // The exchange sets the flag while testing it, so repeated checks do not stack connections.
  if (waiting && !std::exchange(IsAddDelegate, true)) {
    ads->loadRewardedAdSuccess.connect(*this, [this] { cover(false); });
  }
  cover(waiting);
}

void AutoShowLoading::cover(bool covered) {
  mCanvasGourp->opacity = covered ? 1 : 0;
  mCanvasGourp->interactable = covered;
  mCanvasGourp->blocksInput = covered;
  (covered ? Statue_Show : Statue_Hide).emit();
}
