/*
 * Supplies the lives a player lacks, or offers Play when none are lacking. Each entry runs
 * checkLives, which chooses between the Play button and the two offers by the missing lives and
 * the free ones on offer. A video adds one life and checks again, while coins buy every missing
 * life at once. With too few coins a delayed jump to the coin shop is armed, and leaving the panel
 * disarms it.
 */
#include "meta/lives_panel.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/panel_tools.h"
#include "meta/reward_item.h"
#include "progress/game_data.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/levels_map.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

constexpr const char* kBuyLock = "LivePanel_BuyBtn";
constexpr float kBuyLockSeconds = 1;
constexpr float kSecondsToCoinShop = 0.75f;
constexpr float kLevelOpensAfter = 1;
constexpr float kFadeSeconds = 0.3f;

int missingLives() { return InitScript::CapOfLife - InitScript::Instance->GetLife(); }

}  // namespace

void LivePanel::onStart() {
  PanelButtonSetting();
  SettingBGPanelColor(object().at<Image>("BG_mask"));
}

void LivePanel::OnEnter() {
  BasePanel::OnEnter();
  checkLives();
  MapCamera::isBanMove(true);
  growIn(object().at("Panel"));
}

void LivePanel::OnPause() { acceptInput(false); }

void LivePanel::OnExit() {
  // Closed before the coin shop came, the player has left the purchase: it no longer comes.
  jumpsToCoinShop_ = false;
  acceptInput(false);
  MapCamera::isBanMove(false);
  // The panel lives on until the fade ends and is discarded only then, which is why input is shut
  // off beforehand.
  fadeOut(kFadeSeconds, [this] { discard(UIPanelType::LivePanel); });
}

void LivePanel::PanelButtonSetting() {
  onClick(object().at("Panel/CloseBtn"), [this] { closePanel(*this); });
  onClick(object().at("Panel/Free/Btn"), [this] { offerFreeLife(); });
  // Not set through onClick, because buyLives plays the sound itself, and only for a tap that gets
  // past its lock.
  ButtonExtension::SettingButton(object().at("Panel/Coin/Btn"), [this] { buyLives(); });
  onClick(object().at("Panel/PlayBtn"), [this] { play(); });
  object().at("Panel/Free/Btn/dot")->active(false);
}

void LivePanel::GetLivePanelStatue(LivePanelStatue status) {
  mLivePanelStatue = status;
  object().at("Panel/Free")->active(status == LivePanelStatue::ShowOther);
  object().at("Panel/Coin")->active(status == LivePanelStatue::ShowOther);
  object().at("Panel/PlayBtn")->active(status == LivePanelStatue::ShowPlay);
}

void LivePanel::checkLives() {
  const int need = missingLives();
  const int free = MGameDataInfo::checkRefreshFree();
  GetLivePanelStatue(need > 0 ? LivePanelStatue::ShowOther : LivePanelStatue::ShowPlay);
  // Must come after GetLivePanelStatue, which shows the free offer whenever lives are missing.
  if (free == 0) object().at("Panel/Free")->active(false);
  object().at("Panel/Coin")->localPosition(free != 0 ? coinNorPos : coinPoswithoutFree);
  // With two lives missing at the default 8 coins each, the label reads "x16".
  if (need > 0) object().at<Text>("Panel/Coin/Btn/Number")->text = fmt::format("x{}", need * perLifeCoins);
  object().at<Text>("Panel/Free/Btn/dot/Text")->text = std::to_string(free);
}

void LivePanel::offerFreeLife() {
  // The video can outlast the panel, so the panel is held as a Ref and tested. The life is added
  // either way; only the recheck needs the panel.
  offerVideo("video_LivePanel", object().at("Panel/Free/Btn/LoadingArea"), [panel = Ref<LivePanel>(this)] {
    InitScript::Instance->AddLife(1);
    if (panel) panel->checkLives();
    refreshMainMenu();
    mFunctionManager::Instance().ActiveGetRewardPanel(itemIcon(static_cast<int>(BubbleRewardType::Energy)));
  });
}

void LivePanel::buyLives() {
  if (ButtonLimit::GetButtonIsLimit(kBuyLock)) return;
  // The lock is set before anything is spent, so a second tap within the second returns above
  // without a sound or a charge.
  ButtonLimit::SetButtonLimit(kBuyLock, kBuyLockSeconds);
  playButtonSound();

  // Counted again at the tap, so the price and the lives added follow the present number and not
  // the one on the label.
  const int need = missingLives();
  if (need <= 0) return UIManager::Instance().popMessage(object(), "Life is full.", false);
  if (!InitScript::Instance->SpendGems(need * perLifeCoins)) {
    jumpsToCoinShop_ = true;
    after(kSecondsToCoinShop, [this] {
      // The exchange clears the flag whether or not the jump happens. A panel that has come to lie
      // over this one also cancels the jump.
      if (std::exchange(jumpsToCoinShop_, false) && isOnTop(*this)) {
        UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
      }
    });
    return;
  }
  InitScript::Instance->AddLife(need);
  refreshMainMenu();
  // The gap is for the toast's heart.
  UIManager::Instance().popMessage(object(), fmt::format("get                  x{} !", need), true);
}

void LivePanel::play() {
  closePanel(*this);
  // Only the map can open a level from here; in another scene the button just closes the panel.
  if (scenes::activeName() == "map") LevelsMap::GetMLevelsMap()->SkipOpenMaxLevel(kLevelOpensAfter);
}
