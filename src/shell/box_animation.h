#pragma once

#include "common/prelude.h"
#include "engine/render/picture.h"

// The treasure box of a reward screen (its parent): it drops in, opens at a tap, and lets its items fly out.
// It needs a ClipPlayer and a child "Btn", and beside it "SkipBtn" and the item "Reward".
class BoxAnimation : public Component {
 public:
  enum class AnimationType { None, box_A_down, box_B_standing, box_C_opening, box_D_opened };  // clip names
  struct AnimationData {
    float delaytime = 0;  // before this step
    AnimationType statue = AnimationType::None;
    bool isbool = false;  // loops
  };
  struct RewardItemData {
    std::string ShowText;
    Picture RewardSprite;
  };

  std::vector<AnimationData> mAnimationDatalist;  // played whenever the box is shown
  std::vector<AnimationData> ClickStatue;         // played at the tap
  std::vector<RewardItemData> RewardList;

  void AddRewardList(std::string showtext, Picture sprite, bool IsClean);

 private:
  void onEnable() override;
  void onStart() override;

  Ref<Button> GetClickBtn() const;
  Ref<Button> skipButton() const;
  void open();
  void close();
  Routine playSequence(std::vector<AnimationData> steps);
  Routine flyOut();
  void launch(Ref<Object> item, const RewardItemData& reward, Vec2 target);

  Ref<Button> continueButton_;
};
