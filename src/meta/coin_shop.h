#pragma once

#include <array>

#include "engine/render/picture.h"
#include "shell/base_panel.h"

namespace kits {
struct Product;
}

// Sells coins and bundles for money, and pays a few coins for a video.
class ShopPanel : public BasePanel {
 public:
  static constexpr int kCoinsPerVideo = 60;
  static constexpr int kVideosPerDay = 5;

  std::array<Picture, 2> VideoButton_Sprites;  // while videos are left today, and after

  // Grants a completed purchase, whether or not the shop is there to show it.
  static void buyProduct(const kits::Product& product);
  // Removes the ads for good, here and on the server.
  static void New_SetRemoveADdate();
  // The same for a true value, and the shop's remove-ads tip goes too.
  static void SetRemoveADdate(bool removed);
  static bool IsRemoveAD();

  void refreshUI();
  // Sends a flight of coins from the pack to the counter.
  void GetGoldAction();

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

 private:
  void onCreate() override;
  void onStart() override;

  static void CoinUpdate(int amount);
  void reveal();
  void RemoveAdShowLogic();
  void testAnimator(int pack);
  void CheckCouldClickNumber();
  void showVideoButton(bool usable);
  void DelegateLogic();
  void payForVideo();

  static inline Ref<ShopPanel> mShopPanel;

  Ref<Text> coinsNum;
  Ref<Object> videoButton_;
  RoutineHandle pendingExit_;
};
