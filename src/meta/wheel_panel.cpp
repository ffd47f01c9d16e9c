/*
 * Runs the lucky wheel from the click to the prize. The click offers a video, whose callback draws
 * a sector, pays it out, turns the wheel to it and then flashes it and opens the reward panel. The
 * flag spinning_ is set from the draw until that panel opens, and holds back both a second spin
 * and a new prize table. The cooldown is kept as the stored moment of the last spin, from which
 * CountDown sets the button and the clock.
 */
#include "meta/wheel_panel.h"

#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/stored_time.h"
#include "online/server_client.h"
#include "online/texture_manager.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/button_press.h"
#include "shell/function_manager.h"

namespace {

constexpr const char* kLastSpinKey = "LastTurnTabelClickTime";
constexpr Color HighLightBanColor = kTransparent;
constexpr int kFullTurn = 360;
constexpr int kLiveVideoIcon = 0;
constexpr int kDeadVideoIcon = 2;
constexpr const char* kTickClip = "wheelTick";
constexpr const char* kStopClip = "wheelStop";
constexpr float kTickVolume = 0.45f;  // a tick sits under the music, since a fast spin makes a dozen a second

}  // namespace

bool TurnTabelPanel::IsCouldClick() {
  const std::optional<std::int64_t> elapsed = secondsSinceStored(kLastSpinKey);
  // With no elapsed time to go by, a spin is allowed. The limit itself still waits: 300 seconds is
  // too early, 301 is enough.
  return !elapsed || *elapsed > mTimeDistance * kSecondsPerMinute;
}

std::string TurnTabelPanel::LastTurnTable() { return prefs::getString(kLastSpinKey); }

void TurnTabelPanel::LastTurnTable(const std::string& value) { prefs::setString(kLastSpinKey, value); }

void TurnTabelPanel::TurnTabelDataParse() { GetDataFormService(); }

void TurnTabelPanel::onCreate() {
  mTurnTable = object().at("TurnTable");
  mClickBtn = object().at("ClickBtn");
}

void TurnTabelPanel::onStart() {
  // The panel's own prizes go up first, so the wheel is filled while the server's answer is on its
  // way.
  TurntableRewardSetting();
  GetDataFormService();
  ButtongSettting();
  CountDown();
}

void TurnTabelPanel::OnEnter() {
  BasePanel::OnEnter();
  playClip(object(), "Enter");
  // Reopened in the middle of a spin, the wheel must keep its angle, or it would jump away from
  // the running tween.
  if (!spinning_) mTurnTable->localRotation(0);
  HideHighLight();
}

void TurnTabelPanel::GetDataFormService() {
  const std::string url = GameConfiguration::Server_url() + ":80/lottery/get_conf";
  mServer::Instance().GetTurntableData(url, whileAlive([this](const std::string& reply) {
    // Only a copy of the current table is changed. A reply that is refused also clears a table
    // that was still waiting.
    serverTable_ = withServerPrizes(mTurnTabelData, reply);
    if (!serverTable_) logWarning("The wheel keeps its own prizes");
    PanelTurntableDataParse();
  }));
}

// The prizes never change under a turning wheel.
void TurnTabelPanel::PanelTurntableDataParse() {
  // Called both when a reply arrives and when a spin ends, so a table that comes during a spin
  // stays in serverTable_ until celebrate asks again.
  if (!serverTable_ || spinning_) return;
  mTurnTabelData = *std::exchange(serverTable_, std::nullopt);
  TurntableRewardSetting();
}

void TurnTabelPanel::TurntableRewardSetting() {
  for (int index = 0; const TurnTabelData& prize : mTurnTabelData) {
    // The wheel starts with a RewardItem to copy from, and missing sectors are made on the first
    // run, each turned back by its place: index 2 sits at -90 degrees. Later runs find them all
    // and only refill them.
    if (index == mTurnTable->childCount()) {
      spawnCopy(*mTurnTable->at("RewardItem"), mTurnTable)->localRotation(float(-kSectorDegrees * index));
    }
    const Ref<Object> sector = mTurnTable->child(index++);
    sector->at<Image>("Icon")->picture = itemIcon(prize.Item);
    sector->at<Text>("Text")->text = fmt::format("x{}", prize.ItemNumber);
  }
}

void TurnTabelPanel::ButtongSettting() {
  onClick(object().at("CloseBtn"), [this] { closePanel(*this); });
  ButtonExtension::SettingButton(mClickBtn, [this] {
    // Both tests are needed: with IsActivateCountdown off the button stays live during a spin, and
    // only spinning_ stops a second one.
    if (!mIsCountClickTurnTabel || spinning_) return;
    playButtonSound();
    offerVideo("Video_Truantable", object().at("LoadingArea"), whileAlive([this] { TurnTabelCount(); }));
  });
}

void TurnTabelPanel::TurnTabelCount() {
  const int restAngle = CountWeight_RewardRound();
  HideHighLight();
  spinning_ = true;
  // Unwinds the turns of the last spin, or this one would have none to make.
  mTurnTable->localRotation(std::fmod(mTurnTable->localRotation(), float(kFullTurn)));
  // Whole turns are taken off the resting angle, which leaves the heading alone: 90 degrees with
  // five turns is 90 - 1800 = -1710, again 90.
  const Tween turn = tween::rotate(mTurnTable, float(restAngle - LeastTurnNumber * kFullTurn), TurnTime)
                         .ease(Ease::InOutCubic)
                         .then([this] {
                           if (isOnTop(*this)) AudioManager::Instance().PlaySound(kStopClip);
                           // Runs even when the panel is covered, because nothing else clears
                           // spinning_.
                           startRoutine(celebrate());
                         });
  startRoutine(tickWhileTurning(turn));

  if (!IsActivateCountdown) return;
  // Stored before CountDown, which reads this moment back. The cooldown therefore runs from the
  // start of the spin, not from its end.
  storeNow(kLastSpinKey);
  CountDown();
}

// The prize is the player's before the wheel turns, so leaving early loses nothing.
int TurnTabelPanel::CountWeight_RewardRound() {
  // Kept as a copy, since celebrate needs the sector's ID after the wheel has stopped.
  RewardData = drawSector(mTurnTabelData);
  mGameDate::DailyData::RewardLogic(
      RewardNumberType::Number, static_cast<BubbleRewardType>(RewardData.Item), RewardData.ItemNumber);
  refreshMainMenu();
  return RewardData.RewardAngle;
}

// The pointer knocks on every peg that passes it, so the ticks run fast and then slow down with the wheel. A wheel
// closed or covered before it stops turns on unheard.
Routine TurnTabelPanel::tickWhileTurning(Tween turn) {
  // The angle goes below zero, so it needs floor: a plain cast would put -10 and 10 degrees both
  // in sector 0 and miss the peg between them.
  const auto pegsPassed = [this] { return int(std::floor(mTurnTable->localRotation() / float(kSectorDegrees))); };
  int lastPeg = pegsPassed();
  while (turn.running()) {
    co_await nextFrame();
    const int peg = pegsPassed();
    // Compares sectors once a frame, so several pegs passed within one frame make a single tick.
    if (peg == lastPeg) continue;
    lastPeg = peg;
    if (isOnTop(*this)) AudioManager::Instance().PlaySound(kTickClip, kTickVolume);
  }
}

Routine TurnTabelPanel::celebrate() {
  struct Flash {
    float alpha;
    float duration;
  };
  static constexpr Flash kFlashes[] = {{1, 0.25f}, {0.3f, 0.15f}, {1, 0.25f}};

  // IDs count from 1 and children from 0, so ID 3 is child 2. This holds only while the table is
  // in ID order.
  const Ref<Object> sector = mTurnTable->child(RewardData.ID - 1);
  for (const Flash& flash : kFlashes) {
    tween::color(sector->at<Image>("HighLight"), kWhite.withAlpha(flash.alpha), flash.duration);
    co_await seconds(flash.duration);
  }
  // Icon and text are read from the sector itself, which is why a waiting table may replace them
  // only afterwards.
  mFunctionManager::Instance().ActiveGetRewardPanel(
      sector->at<Image>("Icon")->picture, {}, sector->at<Text>("Text")->text);
  // Must come before PanelTurntableDataParse, which returns at once while the flag is set.
  spinning_ = false;
  PanelTurntableDataParse();
}

void TurnTabelPanel::HideHighLight() {
  for (const Ref<Object>& sector : mTurnTable->children()) {
    const Ref<Image> highlight = sector->at<Image>("HighLight");
    if (highlight->color.a > 0) tween::color(highlight, HighLightBanColor, 0.3f);
  }
}

void TurnTabelPanel::CountDown() {
  const std::optional<std::int64_t> elapsed = secondsSinceStored(kLastSpinKey);
  const int limit = TimeDistance * kSecondsPerMinute;
  const bool ready = !elapsed || *elapsed > limit;
  IsCountClickTurnTabel(ready);
  // With a limit of 300 seconds and 120 gone, 180 are left. At exactly 300 none are left, and the
  // routine skips its loop and frees the button at once.
  if (!ready) startRoutine(IE_CountDown(limit - *elapsed));
}

Routine TurnTabelPanel::IE_CountDown(std::int64_t secondsLeft) {
  const Ref<Text> CountDownShowText = object().at<Text>("CountDownTime/Text");
  CountDownShowText->text = clockText(secondsLeft);
  while (secondsLeft > 0) {
    co_await seconds(1);
    CountDownShowText->text = clockText(--secondsLeft);
  }
  IsCountClickTurnTabel(true);
}

// Sets the flag that the click handler tests together with the button's looks, so the two cannot
// drift apart.
void TurnTabelPanel::IsCountClickTurnTabel(bool live) {
  mIsCountClickTurnTabel = live;
  const TextureManager& tables = spriteTables();
  mClickBtn->get<Ani_button_Click>()->enabled(live);
  mClickBtn->get<Image>()->picture = live ? tables.ButtoActiveSprte : tables.ButtonUnActiveSprite;
  mClickBtn->at<Image>("Image")->picture = tables.AdIcon_Statue.at(live ? kLiveVideoIcon : kDeadVideoIcon);
  object().at("CountDownTime")->active(!live);
  if (live) refreshVideoGuard(object().at("LoadingArea"));
}
