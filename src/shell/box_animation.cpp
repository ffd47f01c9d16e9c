/*
 * Runs the reward box from its entry clips through the tap to the flight of its items. RewardList
 * has to be filled before the tap; the tap stops the entry, plays the opening steps and, if there
 * are rewards, starts flyOut a second later. Closing stops the routines and deactivates the
 * parent.
 */
#include "shell/box_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/build/spawn.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/switches.h"

namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kItemGapSeconds = 0.2f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kAppearSeconds = 0.3f;

// In a row above the box, a quarter of the interface apart; a pair stands twice as wide, so that it is centred.
// The interface is as large as the screen, whatever size the window was given.
Vec2 landingPlace(int index, int count) {
  // Three items get columns -1, 0 and 1; a pair gets -1 and 1 because its index is doubled. On an
  // interface 1000 wide the pair lands at x -250 and 250.
  const float column = count == 1 ? 0 : float(index * (count == 2 ? 2 : 1) - 1);
  return glm::round(screen::size() * Vec2{0.25f * column, 0.32f});
}

void runTrail(const Object& item, bool on) {
  for (const Ref<Particles>& trail : item.at("Trailing particle")->getAllInTree<Particles>()) {
    if (on) {
      trail->play();
    } else {
      trail->stop();
    }
  }
}

}  // namespace

void BoxAnimation::AddRewardList(std::string showtext, Picture sprite, bool IsClean) {
  if (IsClean) RewardList.clear();
  RewardList.push_back({std::move(showtext), std::move(sprite)});
}

Ref<Button> BoxAnimation::GetClickBtn() const { return object().at("Btn")->getOrAdd<Button>(); }

Ref<Button> BoxAnimation::skipButton() const { return object().parent()->at<Button>("SkipBtn"); }

void BoxAnimation::onEnable() {
  // Lifts the lock that open() sets, so the box can be tapped again when it is next shown.
  GetClickBtn()->interactable = true;
  startRoutine(playSequence(mAnimationDatalist));
}

void BoxAnimation::onStart() {
  GetClickBtn()->clicked.connect(*this, [this] { open(); });
  // Locked until flyOut begins, so this button cannot close the screen while the box is still
  // opening.
  skipButton()->interactable = false;
  skipButton()->clicked.connect(*this, [this] { close(); });
  if (!VersionUpdateSwitch::OptimizeRewardAni) return;
  continueButton_ = object().parent()->add<Button>();
  continueButton_->enabled(false);
  continueButton_->clicked.connect(*this, [this] { close(); });
}

// The steps are taken by value because the routine outlives the call and must not depend on a list
// that changes during its waits.
Routine BoxAnimation::playSequence(std::vector<AnimationData> steps) {
  for (const AnimationData& step : steps) {
    // Delays add up: steps with 0.5 and 1 begin at 0.5 and 1.5 seconds. A step of None only waits.
    if (step.delaytime > 0) co_await seconds(step.delaytime);
    if (step.statue != AnimationType::None) object().get<ClipPlayer>()->play(enumName(step.statue), step.isbool);
  }
}

void BoxAnimation::open() {
  logInfo("点击宝箱");
  stopRoutines();  // or the rest of the entry sequence would shut the lid again
  startRoutine(playSequence(ClickStatue));
  if (RewardList.empty()) {
    logWarning("没有数据传入");
    return;
  }
  GetClickBtn()->interactable = false;
  after(kOpeningSeconds, [this] { startRoutine(flyOut()); });
}

void BoxAnimation::close() {
  stopRoutines();
  object().parent()->active(false);
}

Routine BoxAnimation::flyOut() {
  skipButton()->interactable = true;
  if (continueButton_) continueButton_->enabled(true);

  const Ref<Object> screen = object().parent();
  // A copy, so that an AddRewardList during the waits below cannot change what is being handed
  // out.
  const std::vector<RewardItemData> rewards = RewardList;
  const int count = int(rewards.size());
  // The screen's own item comes first and is the template, so three rewards need two copies. They
  // are made before launch() alters the template.
  std::vector<Ref<Object>> items{screen->at("Reward")};
  while (std::ssize(items) < count) items.push_back(spawnCopy(*items.front(), screen));

  for (int index = 0; index < count; ++index) {
    launch(items[index], rewards[index], landingPlace(index, count));
    // The gap is shorter than the flight, so items overlap in the air: the third starts at 0.4
    // seconds and lands at 1.1.
    co_await seconds(kItemGapSeconds);
  }
}

void BoxAnimation::launch(Ref<Object> item, const RewardItemData& reward, Vec2 target) {
  const Ref<Text> amount = item->at<Text>("Text");
  item->get<Image>()->picture = reward.RewardSprite;
  amount->text = reward.ShowText;
  amount->color = kTransparent;

  tween::scale(item, 1, kAppearSeconds);
  tween::moveLocal(item, target, kFlightSeconds);
  AudioManager::Instance().PlaySound(AudioEnum::bonus_Gift);
  runTrail(*item, true);
  after(kFlightSeconds, [item, amount] {
    tween::color(amount, kWhite, kAppearSeconds);
    runTrail(*item, false);
  });
}
