#pragma once

#include <array>

#include "engine/render/picture.h"
#include "shell/base_panel.h"

// Sells one kind of booster inside a level: a few for a video, more for coins.
class PropShopPanel : public BasePanel {
 public:
  enum class PropType { FireBall, ColorBall, IncreaseBall };

  static constexpr std::array PropNum{3, 5, 10};

  // By type.
  std::array<Picture, 3> PropSource;
  std::array<Picture, 3> TitlePic;

  void ShowPropType(PropType type);
  void UpdatePropShopPanelCoin();

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

 private:
  void onStart() override { PanelSetting(); }

  void PanelSetting();
  void PropSetting();
  void BuyProp(int item);
  void offerFreeItem();
  void goToCoinShop();

  PropType curType = PropType::FireBall;
  bool BanOtherBtnClick = false;
  bool IsClick = false;
  bool jumpsToCoinShop_ = false;  // after the notice of too few coins, unless the shop closes first
};
