#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"

// Shows one won item over the whole screen. It grants nothing.
class GetRewardAni : public Component {
 public:
  bool IsPlayCompleteDestry = false;
  Action PlayedLogic;  // runs once, when the show ends

  void SetSprite(Picture icon) { mSprite = std::move(icon); }
  // How many were won ("x3", "00:30"), shown under the item; none for a single thing.
  void SetAmount(std::string amount) { mAmount = std::move(amount); }
  void SetImage(Ref<Image> source);

  // Begins the show; the object must be active.
  void Start();

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;

  Routine show();
  void finish();
  void IsDestroy();
  void DeleateLogic();

  Ref<Image> mImage;
  Picture mSprite;
  std::string mAmount;
  Ref<Image> RewardImage;
  Ref<Group> mCanvasGroup;
  Ref<Object> mGetpropsparticl;
  RoutineHandle show_;
  RoutineHandle tapDelay_;
};
