/*
 * Works the settings drawer and the shop list of a map canvas. ActiveThisManager sets the sound
 * and music marks from the stored preferences and then fills the shop. From then on the marks
 * themselves hold the state: a press reads them, then changes the volume, the marks and the
 * preference together. The drawer's state is likewise kept in its animator and not in a field.
 */
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/older_shop.h"
#include "online/avatar_items.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/sound_base.h"
#include "shell/switches.h"

namespace {

constexpr float kSettingsLockSeconds = 0.2f;
constexpr int kCommodities = 3;

void showSwitch(const Object& control, bool on) {
  control.at("OFF")->active(!on);
  control.at("On")->active(on);
}

void flipSwitch(const Object& control, SoundSource& source, std::string_view key) {
  // The active OFF mark means that the sound is off now, so this press turns it on: volume 1, "On"
  // shown, 1 stored. Otherwise the volume and the stored value become 0.
  const bool on = control.at("OFF")->active();
  source.volume(on ? 1 : 0);
  showSwitch(control, on);
  prefs::setInt(key, on);
}

void showSettings(ClipPlayer& animator, bool open) {
  // The two parameters are always opposites. "Enter" is also read back to tell whether the drawer
  // is open.
  animator.parameter("Enter", open);
  animator.parameter("Exit", !open);
}

void bindShopFrame(Ref<Object> shop, Ref<Object> content) {
  const Ref<ScrollView> list = shop->at<ScrollView>("Scroll View");
  ButtonExtension::SettingButton(shop->at("Close"), [shop, content, list] {
    logInfo("关闭该面板");
    shop->active(false);
    // The list goes back to its start and is locked against scrolling, which only "More" allows
    // again.
    content->anchoredPosition({0, 0});
    list->vertical = false;
  });
  ButtonExtension::SettingButton(shop->at("More"), [list] {
    logInfo("显示更多");
    list->vertical = true;
  });
}

}  // namespace

void mFunctionManager::ActiveThisManager() {
  findSwitchMarks();
  showSwitch(*BGVolue, prefs::getInt("Sound") > 0);
  showSwitch(*BGMusic, prefs::getInt("Music") > 0);
  if (ShopPanelSetting()) ButtonExtension::SettingButton(onLevelsMap("CanvasMap/Lifes/Image/AddLife"), [] {});
}

void mFunctionManager::findSwitchMarks() {
  // BGVolue stands for both marks: they sit in the same panel and are looked up together, again
  // after that panel is gone.
  if (BGVolue) return;
  BGMusic = onLevelsMap("CanvasMap/Settings/Area/panel/BGMusic");
  BGVolue = onLevelsMap("CanvasMap/Settings/Area/panel/BGVolue");
}

Ref<ClipPlayer> mFunctionManager::settingsAnimator() {
  if (!Setting_Animaor) Setting_Animaor = onLevelsMap("CanvasMap/Settings")->get<ClipPlayer>();
  return Setting_Animaor;
}

void mFunctionManager::Settingbtn_ClickAni() {
  // Presses within 0.2 seconds of an accepted one are dropped, sound and all, so the drawer is not
  // turned round in the middle of its move.
  if (!std::exchange(CanClick, false)) return;
  after(kSettingsLockSeconds, [this] { CanClick = true; });
  playButtonSound();
  logWarning("如果点击显示一个界面，请关闭");
  AvatarInfo::SetCheckUserInfoBtn("true");
  showSettings(*settingsAnimator(), !settingsAnimator()->parameter("Enter"));
}

// Closes an open drawer and leaves a closed one alone. It neither obeys nor starts the lock of
// Settingbtn_ClickAni.
void mFunctionManager::JudgeSettingStatue() {
  if (settingsAnimator()->parameter("Enter")) showSettings(*settingsAnimator(), false);
}

void mFunctionManager::Setting_BGVolue() {
  findSwitchMarks();
  flipSwitch(*BGVolue, *SoundBase::Instance->mAudioSource, "Sound");
}

void mFunctionManager::Setting_BGMusicContranl() {
  findSwitchMarks();
  flipSwitch(*BGMusic, *findObject<SoundSource>("Music"), "Music");
}

bool mFunctionManager::ShopPanelSetting() {
  const Ref<Object> content = findObject("CanvasGlobal/ShopPanel/Scroll View/Viewport/Content");
  if (!content) {
    logWarning("请在CanvasGlobal中放置ShopPanel");
    return false;
  }
  const mGameDate::ShopPanelData table;
  for (int index = 0; index < kCommodities; ++index) {
    // Row 0 shows "commodity1" and row 2 "commodity3". The content needs at least three rows, each
    // with the amount as child 0 and the price as child 1, which is also the buy button.
    const std::string product = fmt::format("commodity{}", index + 1);
    const std::string number = table.GetDicData(product, "number").value_or("");
    const Ref<Object> row = content->child(index);
    row->child(0)->get<Text>()->text = number;
    row->child(1)->get<Text>()->text = table.GetDicData(product, "price").value_or("");
    // The product and the amount are captured by value, because both strings end with this turn of
    // the loop.
    ButtonExtension::SettingButton(row->child(1), [this, product, number] { BuyLogic(product, number); });
  }
  bindShopFrame(findObject("CanvasGlobal/ShopPanel"), content);
  return true;
}

void mFunctionManager::BuyLogic(const std::string& productId, const std::string& number) {
  // In development mode the amount is only logged and the store is never reached.
  if (mDevelopmentContranl::Instance().IsDeveopment) {
    logInfo("add:{}", number);
    return;
  }
  REDOZA::RedozaSDKManage& store = REDOZA::RedozaSDKManage::Instance();
  if (!store.IsAddProduct(productId)) return;
  store.BuyProduct(productId, [number] {
    logWarning("请添加具体添加逻辑");
    logInfo("add:{}", number);
  });
}
