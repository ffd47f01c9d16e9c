#pragma once

#include "common/boost_type.h"
#include "common/prelude.h"

// The actions behind the settings drawers, a level's booster buttons and the simple menus.
// Some of them go by the name of the object that it sits on.
class AnimationManager : public Component {
 public:
  bool PlayOnEnable = true;                       // a swish
  std::string helpPanel = "GamePrefab/HelpCard";  // a template

  // Settings.
  static void shutLevelDrawer();  // at once, leaving the game logic as it is
  void ShowSettings(Ref<Object> menuSettings);
  void settingAniFunc();  // the drawer has come to rest
  void SoundOff(Ref<Object> Off);
  void MusicOff(Ref<Object> Off);
  void Info();
  // The card is not on the panel stack, so the back key asks here first. False when no card is up.
  static bool closeHelpCard();
  static bool helpCardUp();
  void Quit();

  // Boosters.
  void FiveBallsBoost();
  void ColorBallBoost();
  void FireBallBoost();
  void BuyBoost(BoostType boostType, int price);
  void OpenBoostShop(BoostType boostType);

  // Simple menus.
  void PlaySoundButton();
  void Play();
  void CloseMenu();
  void Next();
  void Buy(Ref<Object> pack);
  void BuyGems();
  void BuyLife(Ref<Object> button);
  void BuyLifeShop();
  void ShowAds();
  void ShowGameOver();
  void GoOnFailed();
  void PlayTutorial();
  void OnFinished();  // the menu has appeared
  Routine Close();

 private:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

  bool isMenu(std::string_view name) const { return object().name() == name; }
  void showSwitches();
  void drawerClosed();
  void payToGoOn();
  Routine revealStars();
  Routine countScore();

  bool isReverse = false;  // the drawer is open
};
