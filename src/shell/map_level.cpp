/*
 * Turns presses on a level's button into a chosen level, and shows that level's lock, stars and
 * tip. A click passes the checks for interface and dragging, a locked button shakes, and select
 * announces an unlocked level through LevelsMap::LevelSelected. The map-wide ban and
 * IsClickEnabled gate both the press effect and the choice.
 */
#include "shell/map_level.h"

#include "engine/render/drawable.h"
#include "progress/game_data.h"
#include "shell/audio_manager.h"
#include "shell/levels_map.h"
#include "shell/map_camera.h"
#include "shell/map_level_tip.h"

namespace {

constexpr const char* kLockedClip = "levelLocked";
constexpr float kShakeDegrees = 12;
constexpr float kShakeSeconds = 0.06f;

}  // namespace

std::string MapLevel::objectName(int number) { return fmt::format("Level{:02}", number); }

void MapLevel::onCreate() { restScale_ = object().scale(); }

// A button disabled while held down would otherwise come back still shrunk.
void MapLevel::onDisable() { object().scale(restScale_); }

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  IsLocked = isLocked;
  for (int index = 0; index < std::ssize(separateStars); ++index) {
    // With 2 stars, separate objects 0 and 1 are on, while of the solid pictures below only number
    // 2 is.
    if (separateStars[index]) separateStars[index]->active(starsCount > index);
  }
  for (int count = 0; count < std::ssize(solidStars); ++count) {
    if (solidStars[count]) solidStars[count]->active(starsCount == count);
  }
  Lock->active(isLocked);
  updateTip();
}

void MapLevel::updateTip() {
  // Found by the name that its spawned copy bears, so repeated updates do not stack a second tip
  // on the button.
  const Ref<Object> tip = object().find("LevelTip(Clone)");
  if (IsLocked && !tip) MapLevelTipShow::Instance()->SettingTip(Number, object());
  if (!IsLocked && tip) tip->remove();
}

void MapLevel::setButtonSprite(const Picture& sprite) {
  if (sprite) object().get<Sprite>()->picture = sprite;
}

void MapLevel::setButtonFont(const std::optional<TextStyle>& font) {
  if (!font) return;
  const Ref<Text> number = object().at<Text>("Number/Text");
  number->style = *font;
  number->color = font->color;
}

bool MapLevel::takesTaps() const { return !MapCamera::isBanMove() && LevelsMap::GetMLevelsMap()->IsClickEnabled; }

void MapLevel::onColliderPress() {
  if (takesTaps() && !input::overInterface()) object().scale(restScale_ * ClickScale);
}

void MapLevel::onColliderRelease() { object().scale(restScale_); }

void MapLevel::onColliderClick() {
  // A release at the end of a map drag also arrives as a click, and must not choose the level
  // under the finger.
  if (input::overInterface() || MapCamera::Moving()) return;
  if (IsLocked && takesTaps()) refuse();
  select(true);
}

// A locked level shakes its head, so that a tap on it is not met with nothing.
void MapLevel::refuse() {
  AudioManager::Instance().PlaySound(kLockedClip);
  // Each tap plays the sound, but a shake under way is not restarted.
  if (refusal_.running()) return;
  // The swing goes to 12 degrees, across to -12 and back to 0. The middle part covers twice the
  // angle in twice the time, so the speed stays even and the whole takes 0.24 seconds. Storing
  // each part in refusal_ keeps the check above valid throughout.
  refusal_ = tween::rotate(object(), kShakeDegrees, kShakeSeconds).then([this] {
    refusal_ = tween::rotate(object(), -kShakeDegrees, 2 * kShakeSeconds).then([this] {
      refusal_ = tween::rotate(object(), 0, kShakeSeconds);
    });
  });
}

void MapLevel::select(bool byTap) {
  if (!takesTaps()) return;
  // A locked level is never announced, even when select is called from code instead of a tap.
  if (!LevelsMap::IsLevelLocked(Number) && !LevelsMap::LevelSelected.empty()) {
    logInfo("LevelSelected:{}", Number);
    LevelsMap::LevelSelected.emit({Number, byTap});
  }
  MGameDataInfo::LastOpenLevel(Number);
}
