/*
 * Runs the opening show of the first bubble and then hands the controls to the player.
 * lockControls turns the booster and settings buttons off; IE_PlayFirstBallAnimation hides the
 * real bubble and lets an effect with the same look play in its place. After the wait it shows the
 * launcher's bubbles, lights the launcher and calls unlockControls, which turns the same buttons
 * on again. The tutorial and the retry panel come last, and are dropped if the level has ended by
 * then.
 */
#include "aiming/aim.h"
#include "aiming/idle_hint.h"
#include "aiming/launcher_glow.h"
#include "board/bubble_look.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "board/level_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/build/spawn.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "kits/device/device.h"
#include "play/mainscript.h"
#include "progress/game_data.h"
#include "progress/lost_panel.h"
#include "progress/quit_panel.h"
#include "shell/audio_manager.h"
#include "shell/player_openings.h"
#include "shell/ui_manager.h"

namespace {

constexpr float kShowSeconds = 1.8f;
constexpr float kStandLightUpSeconds = 1;
constexpr float kGlowDelay = 0.3f;
constexpr float kMovesFadeSeconds = 0.5f;
constexpr std::array kBoosterButtons{"Canvas/5BallsBoost", "Canvas/FireBallBoost", "Canvas/ColorBallBoost"};
constexpr const char* kSettingsButton = "UIManage/Settings";

void revealLauncherBubbles(const Object& stage) {
  for (const Ref<Object>& child : stage.children()) {
    // Looks at direct children only, and leaves those without a ColorBallScript as they are.
    if (child->get<ColorBallScript>()) showBubble(*child, true);
  }
}

void lightLauncher() {
  const Ref<ShotBallBGAnimation> glow = ShotBallBGAnimation::GetShotBallBG();
  glow->GetIsCouldSetting = true;
  if (const Ref<Object> loaded = mainscript::Instance->GetBoxCatapult_Grid()->Busy()) {
    glow->ShowBallBGAnimation(loaded->tag(), kGlowDelay);
  }
  tween::fade(findObject<Group>("CanvasMoves/Moves"), 1, kMovesFadeSeconds);
}

void unlockControls() {
  DrawLine::GetDraswLine()->enabled(true);
  for (const char* line : {"Line", "Line2", "Line2 (1)", "Line2 (2)"}) findObject<Polyline>(line)->enabled(true);
  for (const char* booster : kBoosterButtons) findObject<Button>(booster)->interactable = true;
  findObject<Button>(kSettingsButton)->interactable = true;
  MGameSwitch::IsAllowShowPoint = true;
}

void openTutorialIfDue() {
  if (!MGameSwitch::LeadManager::IsOpenLead()) return;
  UIManager::Instance().PushPanel(UIPanelType::LeadPanel);
  // Elsewhere the level is not marked as seen here, so its tutorial can come up again.
  if (kits::onPhone()) MGameSwitch::LeadManager::HadLead(GetGameData::GetOpeningLevel());
}

void offerRetryBoosterIfDue() {
  // Reads and clears the request in one step, so one click on retry brings one panel.
  if (!std::exchange(GameFaildPanel::IsClickBoosterRetry, false)) return;
  // The show has just lifted this ban; it goes back on before the panel appears.
  MGameSwitch::IsBanGameingClickShot = true;
  spawn("UIPanel/PanelRes/BoosterRetryRewardPanel", findObject("UIManage"));
}

}  // namespace

// Until the first bubble has been presented.
void creatorBall::lockControls() {
  for (const char* booster : kBoosterButtons) {
    const Ref<Button> button = findObject<Button>(booster);
    button->dimsWhenLocked = false;
    button->interactable = false;
  }
  findObject<Button>(kSettingsButton)->interactable = false;
}

Routine creatorBall::IE_PlayFirstBallAnimation(Ref<Object> bubble) {
  const Ref<Object> stage = findObject("MainCameraObject");
  const Ref<Object> effect = stage->at("Vfx_GamesStart");
  AudioManager::Instance().PlayOnce(enumName(AudioEnum::ShooterStart));
  showBubble(*bubble, false);
  tween::color(stage->at<Sprite>("Background/Battery"), kWhite, kStandLightUpSeconds);
  effect->active(true);
  // In levels with fixed first colours, giveFirstColors finds this same sprite by its path and
  // copies the new look onto it, so the names must stay in step.
  copyBubbleLook(*bubble, *effect->at("New Sprite"));
  effect->get<ClipPlayer>()->speed = 1;
  // These three flags are undone right after the wait. An early return added in between would
  // leave shots banned.
  ShowingShow = true;
  ThreadManager::PlayStartAnimation = true;
  MGameSwitch::IsBanGameingClickShot = true;

  co_await seconds(kShowSeconds);

  ShowingShow = false;
  ThreadManager::PlayStartAnimation = false;
  MGameSwitch::IsBanGameingClickShot = false;
  revealLauncherBubbles(*stage);
  effect->remove();
  lightLauncher();
  unlockControls();
  // A question asked during the show is answered before the lesson or the card comes. The level can end meanwhile.
  while (playerHasSomethingOpen() && !GameQuitPanel::levelIsOver()) co_await nextFrame();
  // The wait above also stops when the level is over, even with something still open, so this is
  // asked again before any panel is pushed.
  if (GameQuitPanel::levelIsOver()) co_return;
  openTutorialIfDue();
  offerRetryBoosterIfDue();
}
