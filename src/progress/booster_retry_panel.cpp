/*
 * Lets the player pick one of three boosters, adds it to the stock and shows it in the reward
 * panel. Each press goes through choose(), which stores the choice and then redraws the marks and
 * the OK button from it. Input bans set in onStart() last until confirm() lifts them.
 */
#include "progress/booster_retry_panel.h"

#include "board/game_switches.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/image_manager.h"
#include "online/texture_manager.h"
#include "progress/boosters.h"
#include "progress/game_data.h"
#include "progress/panel_parts.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/button_press.h"
#include "shell/function_manager.h"

namespace {

using ChangeType = BoosterRetryRewardPanel::ChangeType;

struct Option {
  ChangeType type;
  const char* path;
  BoostType booster;
  int rewardPicture;
};

// One row ties a choice to its button, booster and reward picture. Rows are found by type, so
// their order does not matter, but a new choice needs a row here to be pressed or confirmed.
constexpr std::array<Option, 3> kOptions{{
    {ChangeType::colorball, "bg/panel/Add_Colorball", BoostType::ColorBallBoost, 2},
    {ChangeType::addStep, "bg/panel/Add_Step", BoostType::FiveBallsBoost, 3},
    {ChangeType::fireball, "bg/panel/Add_Fire", BoostType::FireBallBoost, 4},
}};

constexpr const char* kOkButton = "bg/Btn";
constexpr const char* kAdvice = "bg/Advice";

// A booster whose button is still locked in this level goes to the stock for a later one; the card says so.
std::optional<std::string_view> adviceWithLockedBoosters() {
  // With unlock levels 8, 6 and 15, level 7 has two locked boosters and gets the second text,
  // level 5 has all three locked and gets the first, and level 15 gets no advice.
  const int level = GetGameData::GetOpeningLevel();
  const auto locked = std::ranges::count_if(
      kOptions, [level](const Option& option) { return level < boosterUnlockLevel(option.booster); });
  if (locked == 0) return std::nullopt;
  return std::size_t(locked) == kOptions.size() ? "Pick one to keep for later" : "Locked ones are kept for later";
}

}  // namespace

void BoosterRetryRewardPanel::onStart() {
  // Both bans are undone in confirm(), so another way of closing the panel would have to undo them
  // too.
  MGameSwitch::BanESCClick = true;
  MGameSwitch::LeadManager::UnCouldChangeBall();
  for (const Option& option : kOptions) {
    ButtonExtension::SettingButton(object().at(option.path), [this, type = option.type] {
      playButtonSound();
      choose(type);
    });
  }
  ButtonExtension::SettingButton(object().at(kOkButton), [this] { confirm(); });
  if (const auto advice = adviceWithLockedBoosters()) object().at<Text>(kAdvice)->text = *advice;
  choose(ChangeType::none);
  popIn(object().at("bg"));
}

// The choice is stored first because BanOKBtnClick() reads it from the member.
void BoosterRetryRewardPanel::choose(ChangeType type) {
  mChangeType = type;
  ChangeStatue(type);
  BanOKBtnClick();
}

// The type none matches no row, so it clears all the marks.
void BoosterRetryRewardPanel::ChangeStatue(ChangeType type) {
  for (const Option& option : kOptions) object().at(option.path)->at<Image>("changeIcon")->enabled(option.type == type);
}

// Despite the name it works both ways: a choice enables the button and none disables it.
void BoosterRetryRewardPanel::BanOKBtnClick() {
  const bool chosen = mChangeType != ChangeType::none;
  const Ref<TextureManager> pictures = ImageManager::Instance().GetTextureManage();
  object().at<Ani_button_Click>(kOkButton)->enabled(chosen);
  object().at<Image>(kOkButton)->picture = chosen ? pictures->ButtoActiveSprte : pictures->ButtonUnActiveSprite;
}

void BoosterRetryRewardPanel::confirm() {
  const auto option = std::ranges::find(kOptions, mChangeType, &Option::type);
  // The type none has no row, so a press without a choice gives nothing and leaves the panel open.
  if (option == kOptions.end()) return;
  playButtonSound();
  logWarning("播放奖励动画");
  GetGameData::AddGamePropData(option->booster, 1);
  mFunctionManager::Instance().ActiveGetRewardPanel(
      ImageManager::Instance().GetTextureManage()->GetSprite(option->rewardPicture),
      [] { MGameSwitch::IsBanGameingClickShot = false; });
  MGameSwitch::BanESCClick = false;
  MGameSwitch::LeadManager::CouldChangeBall();
  object().remove();
}
