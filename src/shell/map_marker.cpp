#include "shell/map_marker.h"

#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/ranking.h"
#include "shell/button_extension.h"
#include "shell/function_manager.h"
#include "shell/ui_manager.h"

namespace {

constexpr int kSocialAvatar = 6;

Picture storedSocialPicture() { return ImageManager::Instance().GetPicFormLocal(mGameDate::GetFacebook_ID()); }

}  // namespace

Ref<Image> WaypointsMover::head() const { return object().at<Image>("BG/Canvas1/Image"); }

void WaypointsMover::onStart() {
  ButtonExtension::SettingButton(head()->object(), [] { UIManager::Instance().PushPanel(UIPanelType::Menu_Profile); });
  if (mGameDate::GetLocalFacebbookState() && !storedSocialPicture()) {
    startRoutine(ImageManager::Instance().IE_PicDownLoad(mGameDate::GetFacebook_ID(), [this] { resetHeadImage(); }));
  }
  resetHeadImage();
}

void WaypointsMover::resetHeadImage() {
  const std::string item = mGameDate::GetPlayerAvatar();
  const int number = mFunctionManager::TransformInt(replaced(item, "Item", ""));
  if (number == kSocialAvatar) logInfo("{}", item);
  const Picture picture = number == kSocialAvatar
                              ? storedSocialPicture()
                              : mRanking::GetAvatarSprite(fmt::format("LocalAvatar{}", number), true);
  if (picture) head()->picture = picture;
}
