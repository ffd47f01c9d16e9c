#include "aiming/launcher_glow.h"

#include "board/level_status.h"
#include "engine/animation/tween.h"
#include "engine/render/drawable.h"

namespace {

constexpr Color NoColor{0, 0, 0, 0};
constexpr float kRecoverSeconds = 0.1f;

Color tintOf(ShotBallBGAnimation::BallBGColor color) {
  using enum ShotBallBGAnimation::BallBGColor;
  switch (color) {
    case green: return {0.0784f, 0.6274f, 0};
    case red: return {1, 0.1686f, 0.1686f};
    case violet: return {0.8745f, 0.0392f, 1};
    case yellow: return {1, 0.5176f, 0};
    case blue: return {0, 0.3058f, 1};
  }
  return kWhite;
}

}  // namespace

Ref<ShotBallBGAnimation> ShotBallBGAnimation::GetShotBallBG() {
  if (!shotball) shotball = findObject<ShotBallBGAnimation>("MainCameraObject/ShotBallBGAnimation");
  return shotball;
}

Ref<Sprite> ShotBallBGAnimation::ShotBallBGAni() const { return object().at<Sprite>("ShotBallBGAni"); }

void ShotBallBGAnimation::ShowBallBGAnimation(std::string_view ballTag, float delayTime) {
  const std::optional<BallBGColor> color = parseEnum<BallBGColor>(ballTag);
  if (GetIsCouldSetting && color) after(delayTime, [this, color] { ShowBallBGAnimation(*color); });
}

void ShotBallBGAnimation::ShowBallBGAnimation(BallBGColor color) {
  if (GamePlay::Instance->GameStatus() == GameState::Win) return;
  ShotBallBGAni()->color = tintOf(color);
  for (const char* name : {"BG", "BG2"}) {
    Color& backing = object().at<Sprite>(name)->color;
    if (backing.a < 1) backing = kWhite;
  }
}

void ShotBallBGAnimation::ShowBallBGAnimation() { tween::color(ShotBallBGAni(), RecoverColor, kRecoverSeconds); }

void ShotBallBGAnimation::CloseBallBGAnimation() { RecoverColor = std::exchange(ShotBallBGAni()->color, NoColor); }
