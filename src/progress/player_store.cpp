/*
 * Holds the player's lives, coins and refill timer while a scene runs, loading them from prefs at
 * creation and writing them back when the app pauses or the component is disabled. Gains and
 * losses of lives are stored at once, and coin changes go through MGameDataInfo::GetGem, which
 * also updates the copy here. The component answers level selections too: it checks the lives,
 * stores the chosen level and its target, and then opens the panel that precedes the level.
 */
#include "progress/player_store.h"

#include "board/game_switches.h"
#include "board/level_data.h"
#include "board/level_editor_base.h"
#include "engine/build/spawn.h"
#include "engine/input/input.h"
#include "kits/device/device.h"
#include "meta/daily_data.h"
#include "progress/game_data.h"
#include "progress/pre_level_panel.h"
#include "progress/quit_panel.h"
#include "services/ad_manager.h"
#include "shell/audio_manager.h"
#include "shell/levels_map.h"
#include "shell/main_menu_panel.h"
#include "shell/sound_base.h"
#include "shell/ui_manager.h"

namespace {

void storeLives() { prefs::setInt("Lifes", InitScript::Lifes); }

void refreshLifeArea() {
  if (MainMenuPanel::instance) MainMenuPanel::instance->refreshLife();
}

void loadPlayer() {
  InitScript::RestLifeTimer = prefs::getFloat("RestLifeTimer");
  InitScript::DateOfExit = prefs::getString("DateOfExit");
  InitScript::Gems = MGameDataInfo::GetGem();
  InitScript::Lifes = prefs::getInt("Lifes");
  // Later launches end here. A new player goes on to receive full lives.
  if (prefs::getInt("Lauched") != 0) return;

  InitScript::Lifes = InitScript::CapOfLife;
  // The start screen may already have fetched coins from the server.
  MGameDataInfo::GetGem(std::max(InitScript::Gems, 0));
  storeLives();
  // Without this mark the lives would be filled up again at the next start.
  prefs::setInt("Lauched", 1);
}

}  // namespace

void InitScript::onCreate() {
  // These switches do not belong to the scene, so what the last level left in them is reset here.
  MGameSwitch::PropManage::GetInfiniteColorBall = false;
  MGameSwitch::PropManage::GetInfiniteFireball = false;
  MGameSwitch::PropManage::GetInfiniteAddFiveBall(false);
  GameQuitPanel::QuitConfirmed = false;
  Instance = *this;
  if (!LevelEditorBase::THIS) spawn("LevelEditorBase")->name("LevelEditorBase");
  loadPlayer();
  SoundBase::Instance->mAudioSource->volume(AudioManager::soundOn() ? 1 : 0);
  ReloadBoosts();
}

void InitScript::onEnable() {
  // Paired with the disconnect in onDisable, so a disabled component does not react to level
  // selections.
  LevelsMap::LevelSelected.connect(*this, [this](const LevelReachedEventArgs& args) { OnLevelClicked(args); });
}

void InitScript::onStart() {
  checkBGM();
  const bool wonFirstLevel = MGameDataInfo::GetStarForLevel(1) > 0;
  const Ref<LevelsMap> map = LevelsMap::GetMLevelsMap();
  // The stored flag lets this happen once per player, and not at all after a star in level 1.
  if (map && !wonFirstLevel && prefs::getString("IsFristEnterGame") != "true") {
    prefs::setString("IsFristEnterGame", "true");
    map->SkipLevel1(1);
  }
  showSceneControls();
  // The map's banner waits until level 1 has earned a star.
  if (scenes::activeName() == "map" && wonFirstLevel) TalvernTools::AdmobManager::GetInstance()->ShowBanner();
}

// The interface root outlives scenes, and has one settings button for the map and another for levels.
void InitScript::showSceneControls() {
  const bool inLevel = scenes::activeName() == "game";
  if (const Ref<Object> settings = findObject("UIManage/Settings")) settings->active(inLevel);
  if (const Ref<Object> setting = findObject("UIManage/MainMenuPanel(Clone)/Setting")) setting->active(!inLevel);
}

void InitScript::onAppPause(bool paused) {
  if (!paused) return;
  if (RestLifeTimer > 0) prefs::setFloat("RestLifeTimer", RestLifeTimer);
  prefs::setString("DateOfExit", DateTime::now().text());
  storeOnLeaving();
}

void InitScript::onDisable() {
  LevelsMap::LevelSelected.disconnect(*this);
  prefs::setFloat("RestLifeTimer", RestLifeTimer);
  // Time spent in a level counts towards the refill.
  if (scenes::activeName() != "game") prefs::setString("DateOfExit", DateTime::now().text());
  storeOnLeaving();
}

void InitScript::storeOnLeaving() {
  storeLives();
  MGameDataInfo::GetGem(Gems);
}

void InitScript::checkBGM() {
  const Ref<SoundSource> music = findObject<SoundSource>("Music");
  if (music && AudioManager::musicOn()) music->play();
}

void InitScript::AddGems(int count) { MGameDataInfo::GetGem(Gems + count); }

bool InitScript::SpendGems(int count) {
  SoundBase::Instance->mAudioSource->playOnce(SoundBase::Instance->coins);
  // A price equal to the coins held is accepted and leaves 0. With 50 coins and a price of 60
  // nothing is taken, and the caller must heed the false.
  if (Gems < count) {
    UIManager& panels = UIManager::Instance();
    panels.popMessage(panels.CanvasTranfrom(), "lack of coins,jumping to the shop...", false);
    return false;
  }
  MGameDataInfo::GetGem(Gems - count);
  return true;
}

// The waiting amount is set to zero as it is read, so a repeated call adds nothing.
void InitScript::PurchaseSucceded() { AddGems(std::exchange(waitedPurchaseGems, 0)); }

int InitScript::GetLife() {
  if (Lifes > CapOfLife) Lifes = prefs::getInt("Lifes");
  return Lifes;
}

void InitScript::AddLife(int count) {
  AddLife(count, false);
  refreshLifeArea();
}

void InitScript::AddLife(int count, bool IsLimitMax) {
  // With a cap of 5 and 4 lives held, adding 3 gives 5 with the limit and 7 without. The inner max
  // keeps a count already above the cap from being lowered.
  Lifes += IsLimitMax ? std::min(count, std::max(CapOfLife - Lifes, 0)) : count;
  storeLives();
}

// Unlike AddLife(int), this does not refresh the life area of the main menu.
void InitScript::SpendLife(int count) {
  if (Lifes <= 0) return;
  Lifes -= count;
  storeLives();
}

// Above the cap the difference counts as 0, so surplus lives are kept.
void InitScript::RestoreLifes() { AddLife(std::max(CapOfLife - Lifes, 0)); }

bool InitScript::MayPlay() { return GetLife() > 0 || mGameDate::DailyData::IsLimitTime(BubbleRewardType::LimitEnergy); }

void InitScript::OnLevelClicked(const LevelReachedEventArgs& args) {
  // A tap on the interface can also reach the level behind it and is dropped. Selections made
  // without a tap pass.
  if (args.byTap && input::overInterface()) return;
  playButtonSound();
  UIManager& panels = UIManager::Instance();
  // Missing lives block the level on a phone alone, so it can be opened elsewhere without them.
  if (!MayPlay() && kits::onPhone()) {
    panels.PushPanel(UIPanelType::LivePanel);
    return;
  }
  const int level = args.Number;
  if (level > LevelData::MaxLevel) return;

  // levelCaption() reads this key, so it has to be stored before a panel shows the level's name.
  prefs::setInt("OpenLevel", level);
  openLevel = level;
  currentTarget = LevelData::GetTarget(level);
  panels.PushPanel(UIPanelType::GameStarPanel);
  panels.GetPanel(UIPanelType::GameStarPanel).as<GameStarPanel>()->PanelSetting();
}
