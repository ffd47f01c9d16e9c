/*
 * Runs the star chest, which pays a reward at each milestone of stars until the last one has been
 * claimed. The same class serves as a small progress bar that opens the panel when tapped and,
 * with OnlyShowSlider off, as the panel itself. Both read the star count and the next milestone
 * afresh in DataCheck. A claim advances the stored milestones, pays, and checks again, so the
 * panel moves on to the next reward or retires. Every delayed closing goes through pendingExit_,
 * which also blocks the buttons meanwhile.
 */
#include "meta/star_chest_panel.h"

#include "board/game_constants.h"
#include "engine/build/spawn.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "meta/daily_data.h"
#include "meta/panel_tools.h"
#include "meta/star_chest_rules.h"
#include "shell/function_manager.h"
#include "shell/switches.h"
#include "shell/ui_manager.h"

namespace {

using starChest::kStarsPerMilestone;

constexpr const char* kClaimedKey = "HadGetRewardStart";
constexpr const char* kEntranceClip = "RewardSystem";
constexpr float kExitSeconds = 0.5f;
constexpr float kFarewellSeconds = 4;

// The panel's bar is never quite empty. Its label stands beside a short fill and slides into a long one.
constexpr float mSliderStartValue = 0.05f;
constexpr float mShowText_Rect_TargetValue = 0.42f;
constexpr Vec2 mShowText_Rect_Defaultpos{110, 2.900845f};
constexpr Vec2 kLabelInsideFill{-19.36f, 2.900845f};

// The stored value is the star count of the last claimed milestone, not the number of claims, so
// it compares directly with the final target.
bool IsAllReceive_RewardSystem() { return RewardSystemPanel::HadGetReward() >= GameConfiguration::Version_target; }

// Centres the row on zero: three rewards stand at -163, 0 and 163, two at -122 and 122, and a
// single one at 0.
float rewardX(int index, int count) {
  const float spacing = count == 2 ? 244 : 163;
  return spacing * (float(index) - float(count - 1) / 2);
}

}  // namespace

int RewardSystemPanel::HadGetReward() { return prefs::getInt(kClaimedKey); }

void RewardSystemPanel::HadGetReward(int milestone) { prefs::setInt(kClaimedKey, milestone); }

void RewardSystemPanel::onCreate() {
  // The two forms have different child objects, so the flag must be set before this runs. The
  // small bar never fills RewardItemList.
  if (OnlyShowSlider) {
    mSlider = object().at<Slider>("Slider");
    mShowText = object().at<Text>("Slider/Text");
    onClick(object(), [] { UIManager::Instance().PushPanel(UIPanelType::RewardSystemPanel); });
    return;
  }
  mSlider = object().at<Slider>("Image/Slider");
  mShowText = object().at<Text>("Image/Slider/FillArea/Image/Text");
  // The one item in the scene is the model from which GetReward copies more.
  RewardItemList = {object().at("Image/ShowRewardArea/RewardItem")};
  onClick(object().at("Image/Btn_Claim"), [this] { Claim(); });
  onClick(object().at("Image/Btn_GetStart"), [this] { CloseLogic(); });
  onClick(object().at("Image/CloseBtn"), [this] { CloseLogic(); });
}

void RewardSystemPanel::onStart() {
  if (OnlyShowSlider) DataCheck();
}

void RewardSystemPanel::OnEnter() {
  OnResume();
  object().toFront();
}

void RewardSystemPanel::OnResume() {
  BasePanel::OnResume();
  // A panel resumed while its closing is still pending would otherwise be shut by the old timer.
  pendingExit_.stop();
  mUGUIContranl::MapMove = false;
  playClip(object(), kEntranceClip);
  // Last, because retiring gives the map back and would be undone by the MapMove line above.
  CheckData();
}

void RewardSystemPanel::OnExit() {
  pendingExit_.stop();
  mUGUIContranl::MapMove = true;
  mFunctionManager::Instance().RewardSystemToGift = false;
  mFunctionManager::Instance().CheckRewardSystem();
  fadeOut(kExitFadeSeconds, [this] {
    // Until everything is claimed the faded panel is kept for the next opening.
    if (IsAllReceive_RewardSystem()) discard(UIPanelType::RewardSystemPanel);
  });
}

void RewardSystemPanel::CheckData() {
  DataCheck();
  if (!OnlyShowSlider) GetReward(starChest::nextMilestone());
}

void RewardSystemPanel::DataCheck() {
  if (IsAllReceive_RewardSystem()) return retire();

  const int stars = starChest::GetStarForLevel();
  const int target = starChest::nextMilestone();
  // Counts only the stars since the previous milestone. If a milestone took 20 stars, 33 stars on
  // the way to 40 would read 13/20.
  SliderContral(stars - target + kStarsPerMilestone);

  const bool reached = stars >= target;
  if (OnlyShowSlider) return playClip(object(), reached ? "TipAni" : "Rest");
  object().at<Text>("Image/BannerTip/Banner/Text/TextRight")->text =
      fmt::format("{}/{}", stars, GameConfiguration::Version_target);
  playClip(*object().at("Image/Slider/Gift"), reached ? "TipAni" : "Rest");
  // Exactly one of the two buttons shows: claim once the target is reached, otherwise the one that
  // closes the panel.
  object().at("Image/Btn_Claim")->active(reached);
  object().at("Image/Btn_GetStart")->active(!reached);
}

void RewardSystemPanel::SliderContral(int gathered) {
  mShowText->text = fmt::format("{}/{}", gathered, kStarsPerMilestone);
  const float share = float(gathered) / kStarsPerMilestone;
  if (OnlyShowSlider) return mSlider->value(share);

  // Half of the stars fill the bar to 0.05 + 0.95 * 0.5 = 0.525.
  mSlider->value(glm::mix(mSliderStartValue, 1.0f, share));
  // Runs from 0 at the shortest fill to 1 at a fill of 0.42, so at 0.235 the label is halfway. The
  // clamp below holds it there for longer fills.
  const float slide = (mSlider->value() - mSliderStartValue) / (mShowText_Rect_TargetValue - mSliderStartValue);
  mShowText->object().anchoredPosition(
      glm::mix(mShowText_Rect_Defaultpos, kLabelInsideFill, std::clamp(slide, 0.0f, 1.0f)));
}

// Only displays the rewards of the milestone; Claim pays them.
void RewardSystemPanel::GetReward(int target) {
  const std::vector<RewardAttribute> rewards = starChest::GetRewardData(target);
  if (rewards.empty()) return;

  const Ref<Object> model = RewardItemList.front();
  while (RewardItemList.size() < rewards.size()) RewardItemList.push_back(spawnCopy(*model, model->parent()));
  for (int index = 0; index < std::ssize(RewardItemList); ++index) {
    // Items beyond the present rewards are hidden and kept for a later milestone.
    const Ref<Object> view = RewardItemList[index];
    view->active(index < std::ssize(rewards));
    if (!view->active()) continue;

    const RewardAttribute& reward = rewards[index];
    view->localPosition({rewardX(index, int(rewards.size())), 0});
    view->get<Image>()->picture = itemIcon(reward.Type);
    // A timed amount of 30 reads 00:30, a count of 3 just 3.
    view->getInTree<Text>()->text = fmt::format("{}{}", reward.timed() ? "00:" : "", reward.amount());
  }
}

void RewardSystemPanel::Claim() {
  // Covers both a closing panel and one that has retired, so a late tap cannot claim again.
  if (pendingExit_.running()) return;
  const int target = starChest::nextMilestone();
  // target is read before the milestone moves on, and both values are stored before anything is
  // paid. The reward is then looked up by the old target.
  HadGetReward(target);
  starChest::nextMilestone(target + kStarsPerMilestone);
  logInfo("Star chest: claimed {}", target);

  rewardAttributes = starChest::GetRewardData(target);
  for (const RewardAttribute& reward : rewardAttributes) mGameDate::DailyData::RewardLogic(reward);

  // Set before the gift is spawned and cleared when the panel exits.
  mFunctionManager::Instance().RewardSystemToGift = true;
  spawn("Panel/Daily/ExtraGiftAni", object());
  // Shows the next milestone, which may already be reached and can then be claimed at once; after
  // the final one this retires the panel.
  CheckData();
  mFunctionManager::Instance().CheckRewardSystem();
}

void RewardSystemPanel::CloseLogic() {
  if (pendingExit_.running()) return;
  rewindClip(object(), kEntranceClip);
  leaveAfter(kExitSeconds);
}

// The last gift plays on over the vanished panel.
void RewardSystemPanel::retire() {
  if (OnlyShowSlider) return object().remove();
  // The root stays active because the gift is its child; only its own image and its first child
  // disappear.
  object().get<Image>()->color = kTransparent;
  object().child(0)->active(false);
  // The map answers again at once, not only after the four seconds of farewell.
  mUGUIContranl::MapMove = mUGUIContranl::MapClickActive = true;
  leaveAfter(kFarewellSeconds);
}

void RewardSystemPanel::leaveAfter(float delay) {
  pendingExit_ = after(delay, [this] { closePanel(*this); });
}
