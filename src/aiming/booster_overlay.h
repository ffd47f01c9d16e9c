#pragma once

#include <array>

#include "common/boost_type.h"
#include "common/prelude.h"
#include "engine/animation/tween.h"
#include "engine/render/picture.h"

// Names the armed rainbow or fire bubble and offers to take it back. Activate its object, then set the type.
class BoostMaskContral final : public Component {
 public:
  std::array<Picture, 2> TypeSPrite;  // rainbow, fire
  std::array<Picture, 2> TypeTextSprite;

  // Also found while it is hidden.
  static Ref<BoostMaskContral> GetBoostMaskContral();

  BoostType GetBoostType() const { return mBoostType; }
  void GetBoostType(BoostType type);
  // Fades the booster's backdrop out and then closes the overlay.
  void HidePanel();
  // The booster can no longer be taken back.
  void BanPanel();
  // A rainbow or fire bubble is taken: from the tap, while it still slides into the launcher, until it is fired or goes
  // back to stock, when the type goes back to None.
  bool armed() const;

 private:
  void onCreate() override;
  void onDisable() override;
  void showArmed();
  bool canGiveBack() const;
  void giveBack();

  static inline Ref<BoostMaskContral> instance;
  BoostType mBoostType = BoostType::None;
  Tween closing_;
};
