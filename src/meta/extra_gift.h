#pragma once

#include "common/prelude.h"
#include "meta/reward_item.h"

// A gift box that opens on items which have already been granted. It removes itself when closed.
class ExtraGifAni : public Component {
 public:
  // "x3", or for a timed item "01:30".
  static std::string GetShowText(int number, int minute);

 private:
  void onStart() override;

  std::vector<RewardAttribute> chooseItems();
  void GiftSetting();
  Routine IE_CreatGiftItem(Ref<Object> model, RewardAttribute item, bool left);
  void DelaySetting();
};
