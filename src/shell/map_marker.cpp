/*
 * Shows the player's avatar in the map marker and tilts its pin clear of nearby buttons. At the
 * start it wires the tap, shows whatever picture is at hand, and shows it again once a missing
 * social picture has been downloaded. The tilt is worked out from the marker's position at the
 * time of the call, so it has to be asked for again after the marker moves.
 */
#include "shell/map_marker.h"

#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/ranking.h"
#include "shell/audio_manager.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"

namespace {

constexpr int kSocialAvatar = 6;
// Upright first; then, for each tilt, the side towards the map's middle first.
constexpr std::array kLeanSteps{0, 15, 30, 45, 60, 75};

Picture storedSocialPicture() { return ImageManager::Instance().GetPicFormLocal(mGameDate::GetFacebook_ID()); }

}  // namespace

Ref<Image> WaypointsMover::head() const { return object().at<Image>("BG/Canvas1/Image"); }

void WaypointsMover::onStart() {
  ButtonExtension::SettingButton(head()->object(), [] {
    playButtonSound();
    UIManager::Instance().PushPanel(UIPanelType::Menu_Profile);
  });
  if (mGameDate::GetLocalFacebbookState() && !storedSocialPicture()) {
    startRoutine(ImageManager::Instance().IE_PicDownLoad(mGameDate::GetFacebook_ID(), [this] { resetHeadImage(); }));
  }
  resetHeadImage();
}

void WaypointsMover::standClearOf(std::span<const Vec2> others) {
  const Vec2 foot = object().position();
  const auto gapAt = [&](float lean) {
    const float radians = glm::radians(lean);
    const Vec2 pin = foot + pinReach * Vec2{-std::sin(radians), std::cos(radians)};
    // A pin out of reach scores -1, which never beats the starting widestGap of -1, so with every
    // lean out of reach the pin stays upright.
    if (std::abs(pin.x) > widestReach) return -1.0f;
    float gap = std::numeric_limits<float>::max();
    for (const Vec2 other : others) gap = std::min(gap, glm::distance(pin, other));
    return gap;
  };
  const float inwards = foot.x > 0 ? 1 : -1;  // a lean to the left is a positive turn

  float chosen = 0;
  float widestGap = -1;
  for (const int step : kLeanSteps) {
    for (const float lean : {inwards * float(step), -inwards * float(step)}) {
      const float gap = gapAt(lean);
      // With a reach of 1, a clearance of 0.5 and one button where the upright pin ends, 15
      // degrees gives a gap of 0.26 and 30 gives 0.52, so 30 is taken.
      if (gap >= clearance) return object().localRotation(lean);
      if (gap > widestGap) std::tie(chosen, widestGap) = std::pair(lean, gap);
    }
  }
  object().localRotation(chosen);
}

void WaypointsMover::resetHeadImage() {
  const std::string item = mGameDate::GetPlayerAvatar();
  const int number = mFunctionManager::TransformInt(replaced(item, "Item", ""));
  if (number == kSocialAvatar) logInfo("{}", item);
  const Picture picture = number == kSocialAvatar
                              ? storedSocialPicture()
                              : mRanking::GetAvatarSprite(fmt::format("LocalAvatar{}", number), true);
  // When no picture is found, the one already shown stays.
  if (picture) head()->picture = picture;
}
