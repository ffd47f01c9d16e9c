#pragma once

#include "common/prelude.h"
#include "engine/animation/tween.h"
#include "engine/render/picture.h"
#include "engine/ui/text.h"

// One level's button on the map.
class MapLevel : public Component {
 public:
  int Number = 0;
  bool IsLocked = true;
  int StarsCount = 0;
  float ClickScale = 0.92f;
  Ref<Object> Lock;
  // Two ways to show stars; a button has one set or the other.
  std::array<Ref<Object>, 3> separateStars;  // one object for each star
  std::array<Ref<Object>, 4> solidStars;     // one picture for each count

  // "Level07", "Level110".
  static std::string objectName(int number);

  void UpdateState(int starsCount, bool isLocked);
  void setButtonSprite(const Picture& sprite);
  void setButtonFont(const std::optional<TextStyle>& font);
  // Does nothing while the map is locked.
  void select(bool byTap);

 private:
  void onCreate() override;
  void onDisable() override;
  void onColliderPress() override;
  void onColliderRelease() override;
  void onColliderClick() override;

  bool takesTaps() const;
  void updateTip();
  void refuse();

  Vec2 restScale_{1};
  Tween refusal_;
};
