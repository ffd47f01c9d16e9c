/*
 * Runs two profile panels that share their name handling: showPlayerName puts the stored name into
 * the input field and its placeholder, and saveNameAndAvatar reads it back and stores it with the
 * avatar that was picked. The Close buttons go through the panel stack, and each OnExit first
 * fades its panel out. The difference lies after the fade: mMenu_Profile is discarded, while
 * UseInfoPanel stays for its next opening and so refreshes itself on entry.
 */
#include "online/profile_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "online/game_date.h"
#include "online/older_login.h"
#include "online/social_network.h"
#include "progress/profile_data.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/map_marker.h"
#include "shell/scroll_page.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kAvatarListPath = "Image/Panel/Avatar_FScroll";
constexpr float kOpeningScale = 0.8f;
constexpr float kTransitionSeconds = 0.3f;

void popIn(Ref<Object> body) {
  if (!body) return;
  // The start scale is set first, so that the tween grows the body from 0.8 to 1. A panel without
  // that child opens unscaled.
  body->scale(kOpeningScale);
  tween::scale(body, 1, kTransitionSeconds).ease(Ease::InOutBack);
}

void showPlayerName(const Object& body) {
  const std::string name = mGameDate::GetPlayerName();
  body.at<Text>("InputField/Placeholder")->text = name;
  body.at<InputField>("InputField")->text(name);
}

// An emptied field keeps the name that its placeholder shows.
void saveNameAndAvatar(const Object& body) {
  const std::string typed(trimmed(body.at<InputField>("InputField")->text()));
  mGameDate::GetPlayerName(typed.empty() ? body.at<Text>("InputField/Placeholder")->text : typed);
  // An empty ClickItemName means that no avatar was picked, and the stored one stays.
  if (!ProfileData::ClickItemName.empty()) ProfileData::UnlockAvatar(ProfileData::ClickItemName);
}

void closeTopPanel() { UIManager::Instance().PopPanel(true); }

}  // namespace

void mMenu_Profile::onStart() {
  SettingBGPanelColor(object().at<Image>("BG_mask"));
  mFunctionManager::Instance().CheckCreatItem6();
  object().at<FScrollPage>(kAvatarListPath)->StartLogic();
  // PanelSetting searches the list's content and scrolls to an avatar in it, so it runs after
  // StartLogic.
  PanelSetting();
  ButtonExtension::SettingButton(object().at("Image/Save"), [this] { save(); });
  ButtonExtension::SettingButton(object().at("Image/Login"), [] { mGameDate::FacebookLogic(); });
  ButtonExtension::SettingButton(object().at("Image/Close"), closeTopPanel);
}

void mMenu_Profile::OpenPanelUpdate() { showPlayerName(*object().at("Image")); }

void mMenu_Profile::PanelSetting() {
  OpenPanelUpdate();
  if (mGameDate::GetLocalFacebbookState()) {
    object().at("Image/Login")->active(false);
    const Ref<Object> save = object().at("Image/Save");
    // With the login button hidden, Save goes to x 0 and keeps its height, so a repeated call
    // changes nothing more.
    save->anchoredPosition({0, save->anchoredPosition().y});
  }

  // An unfinished link, for one, leaves the player with an avatar that the list does not have.
  const Ref<FScrollPage> list = object().at<FScrollPage>(kAvatarListPath);
  // The replacement has to be stored before MoveToItemID, whose target is the player's avatar.
  if (!list->Content->find(mGameDate::GetPlayerAvatar())) mGameDate::GetPlayerAvatar(kDefaultAvatarItem);
  list->MoveToItemID(ProfileData::GetPlayerAvatar());
}

void mMenu_Profile::save() {
  saveNameAndAvatar(*object().at("Image"));
  closeTopPanel();
  // The head image is reset only after the new avatar is stored. Where there is no map, there is
  // no marker to update.
  if (const auto marker = findObject<WaypointsMover>("LevelsMap/Character")) marker->resetHeadImage();
}

void mMenu_Profile::OnEnter() {
  BasePanel::OnEnter();
  popIn(object().find("Image"));
}

void mMenu_Profile::OnResume() {
  BasePanel::OnResume();
  mFunctionManager::Instance().CheckCreatItem6();
}

// It goes on shielding the map while it fades, so that nothing can open it again before it is gone.
void mMenu_Profile::OnExit() {
  GetCanvasGroup()->interactable = false;
  fadeOut(kTransitionSeconds, [this] {
    // BasePanel::OnExit is not called here, unlike in UseInfoPanel: this panel is thrown away once
    // the fade ends.
    ProfileData::ClealmContentChis();
    discard(UIPanelType::Menu_Profile);
  });
}

void UseInfoPanel::onStart() {
  ButtonExtension::SettingButton(object().at("Panel/Save"), [this] { saveNameAndAvatar(*object().at("Panel")); });
  ButtonExtension::SettingButton(
      object().at("Panel/Login"), [this] { linkWithoutReload(whileAlive([this] { PanelSetting(); })); });
  ButtonExtension::SettingButton(object().at("Panel/Close"), closeTopPanel);
}

void UseInfoPanel::PanelSetting() {
  showPlayerName(*object().at("Panel"));
  logInfo("{}", mGameDate::GetPlayerAvatar());
}

void UseInfoPanel::OnEnter() {
  BasePanel::OnEnter();
  // The same panel opens again and again, so text that was typed but not saved last time gives way
  // to the stored name.
  PanelSetting();
  popIn(object().find("Panel"));
}

void UseInfoPanel::OnExit() {
  GetCanvasGroup()->interactable = false;
  fadeOut(kTransitionSeconds, [this] { BasePanel::OnExit(); });
}
