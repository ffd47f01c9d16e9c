/*
 * Drives the menu around the level map: counters, entries to other panels and the settings drawer.
 * The panel stack calls OnEnter, OnPause and OnResume, which show or hide the child "panel" and
 * allow or ban map movement along with it. Button handlers push further panels, and some of them
 * bring the counters back on top of the push. Beside this, one endless routine started in onStart
 * animates the entries in turn.
 */
#include "shell/main_menu_panel.h"

#include "aiming/finger_tips.h"
#include "board/game_switches.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/task_system.h"
#include "meta/wheel_panel.h"
#include "progress/game_data.h"
#include "progress/life_timer.h"
#include "progress/menu_animator.h"
#include "progress/player_store.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/game_root.h"
#include "shell/map_camera.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kAttentionRestSeconds = 3;
constexpr float kAttentionTurnSeconds = 2;

// Waits out the turn after starting the clip, so a caller that awaits this starts the next entry
// only 2 seconds later.
Routine drawAttentionTo(Ref<Object> entry) {
  entry->get<ClipPlayer>()->play("ZoomAnimation");
  co_await seconds(kAttentionTurnSeconds);
}

void resetAnimation(Ref<Object> entry) {
  // The gift entry can vanish while TakeTurnsPlay holds on to it, since showHud removes it after
  // the purchase.
  if (!entry) return;
  const Ref<ClipPlayer> player = entry->get<ClipPlayer>();
  player->enabled(false);
  player->enabled(true);
}

}  // namespace

Ref<Object> MainMenuPanel::GetChiPanel() const { return object().at("panel"); }

void MainMenuPanel::onCreate() {
  LiftText = object().at<Text>("panel/LifeArea/heart/Text");
  coinsNumText = object().at<Text>("panel/CoinArea/area/Text");
}

void MainMenuPanel::onStart() {
  instance = *this;
  bindCounters();
  bindEntries();
  bindDrawer();
  startRoutine(TakeTurnsPlay());
}

void MainMenuPanel::OnEnter() {
  BasePanel::OnEnter();
  showHud();
}

void MainMenuPanel::OnPause() {
  logInfo("====MainPause=====");
  GetChiPanel()->active(false);
  // Without this ban a finger on the covering panel could still drag the map beneath it.
  MapCamera::isBanMove(true);
}

void MainMenuPanel::OnResume() {
  logInfo("====MainResume=====");
  // These three are cleared whenever the menu comes back to the top, so nothing switched on while
  // it was covered carries over to the next level.
  MGameSwitch::PropManage::GetInfiniteColorBall = false;
  MGameSwitch::PropManage::GetInfiniteFireball = false;
  MGameSwitch::PropManage::GetInfiniteAddFiveBall(false);
  showHud();
  TaskMonitoringSystem::Notif();
  const Ref<Object> taskEntry = object().at("panel/TaskSystemEnter");
  // Checked after showHud has turned the panel on, so an entry that is inactive here is not just
  // hidden along with the menu. Its TaskSystem is then started by hand.
  if (!taskEntry->activeInTree()) taskEntry->get<TaskSystem>()->Start();
}

void MainMenuPanel::showHud() {
  GetChiPanel()->active(true);
  // The request can be refused: MapCamera keeps the ban while the task guide is showing.
  MapCamera::isBanMove(false);
  PanelSettings();
  // Undoes the lock that the life counter's handler sets when it opens its panel.
  countersPressable(true);
  const Ref<Object> giftEntry = object().find("panel/GiftBage");
  if (giftEntry && MGameDataInfo::IsBuyNewbieGiftbag()) giftEntry->remove();
}

void MainMenuPanel::PanelSettings() {
  coinsNumText->text = std::to_string(MGameDataInfo::GetGem());
  refreshLife();
}

void MainMenuPanel::refreshLife() {
  // With 3 lives and a cap of 5 this reads "3/5". The component refreshed next sits on a different
  // text, under "area" instead of "heart".
  LiftText->text = fmt::format("{}/{}", InitScript::Lifes, InitScript::CapOfLife);
  object().at<LIFESAddCounter>("panel/LifeArea/area/Text")->checkisUnLimited();
}

void MainMenuPanel::countersPressable(bool on) {
  object().at<Button>("panel/CoinArea")->interactable = on;
  object().at<Button>("panel/LifeArea")->interactable = on;
}

// The push hides the counters, but these small pop-ups want them in sight.
void MainMenuPanel::openOverHud(UIPanelType type) {
  playButtonSound();
  UIManager::Instance().PushPanel(type);
  // Has to follow the push, which would otherwise hide the panel again. The ban on map movement
  // set by OnPause is not lifted here, so the map stays still under the pop-up until OnResume.
  GetChiPanel()->active(true);
}

void MainMenuPanel::bindCounters() {
  ButtonExtension::SettingButton(object().at("panel/LifeArea"), [this] {
    logInfo("体力面板逻辑");
    openOverHud(UIPanelType::LivePanel);
    // The counters remain in sight over this pop-up, so without the lock another press could push
    // a second panel. The next showHud unlocks them.
    countersPressable(false);
  });
  ButtonExtension::SettingButton(object().at("panel/CoinArea"), [] {
    playButtonSound();
    logInfo("金币面板逻辑");
    // Pushed directly, not through openOverHud, so the counters stay hidden behind the shop.
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
  });
  ButtonExtension::SettingButton(object().at("panel/SettingArea"), [] {
    playButtonSound();
    logInfo("设置面板逻辑");
  });
}

void MainMenuPanel::bindEntries() {
  for (const char* name : {"LifeArea", "CoinArea", "TaskSystemEnter", "DailyBtn"}) {
    GetChiPanel()->at(name)->add<ClickUILimitMapMove>();
  }
  ButtonExtension::SettingButton(
      object().at("panel/TurnTablePanelEnter"), [this] { openOverHud(UIPanelType::TurnTablePanel); });
  // Looked up with find, because the entry may already have been removed for a player who bought
  // the bag.
  if (const Ref<Object> giftEntry = object().find("panel/GiftBage")) {
    ButtonExtension::SettingButton(giftEntry, [this] { openOverHud(UIPanelType::GiftBagePanel); });
  }
}

void MainMenuPanel::bindDrawer() {
  const Ref<AnimationManager> menu = object().at<AnimationManager>("Setting/Btns");
  drawer_.bind(object(), {.toggle = [this] { SettingBtnClick(); },
                             .music = [menu](Ref<Object> mark) { menu->MusicOff(mark); },
                             .sound = [menu](Ref<Object> mark) { menu->SoundOff(mark); },
                             // The drawer folds away first, or its buttons would show through the card's shade
                             // brighter than the map beside them.
                             .info =
                                 [this, menu] {
                                   if (drawer_.IsOpening()) drawer_.toggle();
                                   menu->Info();
                                 },
                             // The question stands alone too, the drawer gone.
                             .quit =
                                 [this] {
                                   playButtonSound();
                                   if (drawer_.IsOpening()) drawer_.toggle();
                                   object().getInParents<GameRoot>()->EscLogic();
                                 }});
}

bool MainMenuPanel::closeDrawer() {
  // False tells the caller that there was nothing to fold, so the back key may go on to its next
  // meaning.
  if (!drawer_.IsOpening()) return false;
  // Goes through the same guard as a press: while the drawer is moving the toggle is dropped, yet
  // the key still counts as used.
  SettingBtnClick();
  return true;
}

void MainMenuPanel::SettingBtnClick() {
  // Tested before the sound, so an ignored press is silent too.
  if (drawer_.moving()) return;
  playButtonSound();
  drawer_.toggle();
}

// The entries that have something to offer wave one after another, never all at once.
Routine MainMenuPanel::TakeTurnsPlay() {
  logWarning("TakeTurnsPlay");
  const Ref<Object> Enter_Turntable = object().find("panel/TurnTablePanelEnter");
  const Ref<Object> Enter_NewbieGiftbag = object().find("panel/GiftBage");
  const Ref<Object> Enter_Tasksystem = object().find("panel/TaskSystemEnter");
  // The entry's own pulse would play out of turn with this routine, so it is switched off before
  // the first round.
  if (const auto ownPulse = Enter_Tasksystem->get<AutoCheckPlayAnimation>()) ownPulse->enabled(false);
  co_await seconds(kAttentionRestSeconds);

  // A round with all three entries takes 3 times 2 seconds plus a rest of 3, so 9 seconds; with
  // none it is just the rest. That rest must stay unconditional, or a round with nothing to offer
  // would loop without ever yielding.
  for (;;) {
    if (Enter_Turntable && TurnTabelPanel::IsCouldClick()) co_await drawAttentionTo(Enter_Turntable);
    if (Enter_NewbieGiftbag) co_await drawAttentionTo(Enter_NewbieGiftbag);
    if (Enter_Tasksystem && Enter_Tasksystem->at("Tip")->activeInTree()) co_await drawAttentionTo(Enter_Tasksystem);
    co_await seconds(kAttentionRestSeconds);
    resetAnimation(Enter_Tasksystem);
    resetAnimation(Enter_NewbieGiftbag);
    resetAnimation(Enter_Turntable);
  }
}
