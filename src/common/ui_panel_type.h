#pragma once

// Every panel of the stack. A panel's template, and so its object, is named after its value.
enum class UIPanelType {
  MainMenuPanel,
  SettingPanel,
  ShopPanel,
  UseInfoPanel,
  TaskSystemPanel,
  RewardSystemPanel,
  DailyCheckPanel,
  LivePanel,
  GameStarPanel,
  GameCountPanel,
  GameFaildPanel,
  GameQuitPanel,
  PropShopPanel,
  LeadPanel,
  ContinuePanel,
  RankingPanel,
  loadingPanel,
  Menu_Profile,
  RatePanel,
  PolicyPanel,
  TurnTablePanel,
  GiftBagePanel,
  AutoRatePanel,
};
