/*
 * Fills the map's level card from the level data and the stored stars, and routes its two buttons.
 * Entering shows the finger tip, and leaving bans it again. Play goes through the panel stack:
 * when MayPlay agrees, the card is popped and the loading panel pushed, otherwise the lives panel
 * is pushed while the card stays in the stack. No life is spent here, MayPlay only asks.
 */
#include "progress/pre_level_panel.h"

#include "aiming/finger_tips.h"
#include "board/level_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/device/device.h"
#include "online/image_manager.h"
#include "online/texture_manager.h"
#include "progress/game_data.h"
#include "progress/panel_parts.h"
#include "progress/player_store.h"
#include "services/ad_manager.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/ui_manager.h"

void GameStarPanel::onStart() {
  ButtonSetting();
  dimBackdrop(object());
}

void GameStarPanel::OnEnter() {
  logWarning("GameStarPanel");
  BasePanel::OnEnter();
  ReserverActiveFBBtn();
  FingerTipManger::Instance().ShowFinger();
  popIn(object().at("Panel"));
}

void GameStarPanel::OnPause() { acceptInput(false); }

void GameStarPanel::OnExit() {
  // Input stops before the fade begins, so the buttons cannot be pressed on a card that is on its
  // way out.
  GetCanvasGroup()->interactable = false;
  fadeOut(kExitFadeSeconds, [this] {
    FingerTipManger::Instance().BanFingerTip();
    discard(UIPanelType::GameStarPanel);
  });
}

void GameStarPanel::PanelSetting() {
  object().at<Text>("Panel/Main/Image/Text")->text = levelCaption();
  object().at<Text>("Panel/Main/Text_tip")->text = LevelData::getLevelTip();
  // The level's mode is the index, so midModeIMG needs a picture for each mode; at() throws when
  // one is lacking.
  object().at<Image>("Panel/Main/img_pic")->picture = midModeIMG.at(std::size_t(LevelData::Mode));
  StarsSetting(MGameDataInfo::GetStarForLevel(GetGameData::GetOpeningLevel()));
  startRanking();
}

void GameStarPanel::StarsSetting(int starCount) {
  const Ref<TextureManager> pictures = ImageManager::Instance().GetTextureManage();
  // The star objects count from 0: with starCount 2, star0 and star1 get the earned picture and
  // star2 the other one.
  for (int star = 0; star < kMostStars; ++star) {
    object().at<Image>(fmt::format("Panel/Main/stars/star{}", star))->picture =
        pictures->GetStartSprite(star < starCount);
  }
}

void GameStarPanel::ButtonSetting() {
  ButtonExtension::SettingButton(object().at("Panel/Main/Btn"), [this] { play(); });
  ButtonExtension::SettingButton(object().at("Panel/Main/CloseBtn"), [this] { close(); });
  bindRankingButtons();
}

void GameStarPanel::play() {
  if (kits::device().platform() == kits::Platform::Android) TalvernTools::AdmobManager::GetInstance()->HideBanner();
  GetGameData::LastMapCameraPos = findObject("Main Camera")->position();
  playButtonSound();

  UIManager& panels = UIManager::Instance();
  if (InitScript::Instance->MayPlay()) {
    // The card has to leave the stack first, so that the pause reaches the panel beneath it and
    // not the card itself.
    panels.PopPanel(true);
    panels.PauseTopPanel();
    loadingPanel::NextLoadType = loadingPanel::LoadpanelType::game;
    panels.PushPanel(UIPanelType::loadingPanel);
  } else {
    panels.PushPanel(UIPanelType::LivePanel);
  }
  FingerTipManger::Instance().BanFingerTip();
}

void GameStarPanel::close() {
  // Switched off at once, since a second tap during the fade would pop one more panel.
  object().at<Image>("Panel/Main/CloseBtn")->takesInput = false;
  playButtonSound();
  UIManager::Instance().PopPanel(true);
}
