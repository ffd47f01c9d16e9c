/*
 * Keeps the screen in step with the booster that is armed. Setting the type drives it: the
 * overlay's pictures, the settings button, the landing preview, the bear and the shared
 * ThreadManager flag follow from armed(). A tap on the button runs giveBack, which returns the
 * booster, disables the button and fades the backdrop. The overlay is deactivated when the fade
 * ends, and onDisable then brings the settings back.
 */
#include "aiming/booster_overlay.h"

#include "aiming/idle_hint.h"
#include "board/game_switches.h"
#include "board/grid.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "play/ball.h"
#include "play/mainscript.h"
#include "progress/player_store.h"
#include "shell/character_animation.h"

namespace {

constexpr float kCloseSeconds = 0.35f;
constexpr float kSettingsFadeSeconds = 0.2f;

void showSettings(bool shown) {
  const Ref<Object> settings = findObject("UIManage/Settings");
  if (!settings) return;
  const Ref<Group> group = settings->getOrAdd<Group>();
  // Input is cut or restored at once, whatever the fade does, so an invisible button takes no
  // taps.
  group->interactable = group->blocksInput = shown;
  // A fade still running would otherwise raise the opacity again after it is set to 0.
  tween::stopAll(*group);
  if (shown) {
    tween::fade(group, 1, kSettingsFadeSeconds);
  } else {
    group->opacity = 0;
  }
}

void showPreview(bool shown) { findObject<Sprite>("-Meshes/PrefabPoint")->enabled(shown); }

void exciteBear(bool excited) {
  using enum SpineAnimationManager::PeopleSpienStatue;
  SpineAnimationManager::Instance().ContralPeopleAnimation(excited ? Se01 : Se03, false, true);
  SpineAnimationManager::Instance().ContralPeopleAnimation(excited ? Se02 : Respiratory, true, false);
}

}  // namespace

Ref<BoostMaskContral> BoostMaskContral::GetBoostMaskContral() {
  if (!instance) instance = findObject<BoostMaskContral>("Canvas/BoostMask");
  return instance;
}

void BoostMaskContral::onCreate() {
  object().at<Button>("Btn")->clicked.connect(*this, [this] { giveBack(); });
}

// Also runs when the level is won or left with a booster armed. What it puts back outlives the level.
void BoostMaskContral::onDisable() {
  showSettings(true);
  if (armed()) ThreadManager::GetExistLeadPanelStatue = false;
}

bool BoostMaskContral::armed() const {
  return mBoostType == BoostType::ColorBallBoost || mBoostType == BoostType::FireBallBoost;
}

void BoostMaskContral::GetBoostType(BoostType type) {
  // The new type is stored before armed() is asked below. Setting the same type again does
  // nothing, so the bear's animation does not restart.
  if (std::exchange(mBoostType, type) == type) return;
  ThreadManager::GetExistLeadPanelStatue = armed();
  if (armed()) showArmed();
  if (type != BoostType::FiveBallsBoost) showPreview(!armed());
  exciteBear(armed());
}

void BoostMaskContral::showArmed() {
  // A fade left from the last booster would otherwise end by closing the overlay that is now being
  // shown.
  closing_.stop();
  const size_t look = mBoostType == BoostType::FireBallBoost ? 1 : 0;
  object().at<Image>("TypeIcon/type")->picture = TypeSPrite[look];
  object().at<Image>("BoostText")->picture = TypeTextSprite[look];
  object().at<Button>("Btn")->enabled(true);
  showSettings(false);
}

bool BoostMaskContral::canGiveBack() const {
  return armed() && InitScript::Instance->IsCouldRecoverBoost() && !mainscript::Instance->GetIsChangingBoost() &&
         !MGameSwitch::LeadManager::IsBanChangeBall;
}

void BoostMaskContral::giveBack() {
  if (!canGiveBack()) return;
  mainscript& turn = *mainscript::Instance;
  InitScript::Instance->SpendBoost(mBoostType, false);
  // canGiveBack required this to be false, so true here means that SpendBoost has just started the
  // change.
  const bool accepted = turn.GetIsChangingBoost();
  if (!accepted) return;

  BanPanel();
  // Both places are cleared, since the bubble may be in either; an empty one is skipped.
  for (const Ref<Grid>& slot : {turn.GetBoxCatapult_Grid(), turn.GetBoxSecond_Grid()}) {
    if (const Ref<Object> bubble = slot->Busy()) bubble->get<ball>()->fireBall = false;
  }
  HidePanel();
}

void BoostMaskContral::BanPanel() { object().at<Button>("Btn")->enabled(false); }

void BoostMaskContral::HidePanel() {
  logWarning("Hiding the booster overlay");
  closing_.stop();
  closing_ = tween::color(findObject<Image>("Canvas_out/BallEffectBG"), kTransparent, kCloseSeconds).then([this] {
    // The button is made ready for the next booster, as BanPanel had disabled it.
    object().at<Button>("Btn")->enabled(true);
    object().active(false);
    MGameSwitch::GetGameShowLine(false);
  });
}
