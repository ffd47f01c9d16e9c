/*
 * Keeps the avatar picker's slot for the linked account's picture in step with that account, and
 * passes avatar and name choices on to the profile data. Without a linked account the slot is
 * taken away; with one it is filled from the local picture store. A download runs only when the
 * store has no picture or the slot's image cannot be found.
 */
#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "progress/profile_data.h"
#include "shell/function_manager.h"

namespace {

const std::string kSocialItem = "Item6";

Ref<Object> socialSlot() {
  return findObject("UIManage/Menu_Profile(Clone)/Image/Panel/Avatar_FScroll/Conent/" + kSocialItem);
}

Picture storedSocialPicture() { return ImageManager::Instance().GetPicFormLocal(mGameDate::GetFacebook_ID()); }

}  // namespace

void mFunctionManager::ManualUpdateAvatar(const std::string& itemname) {
  ProfileData::ClickItemName = itemname;
  ProfileData::UnlockAvatar(itemname);
}

void mFunctionManager::ManualUpdateUseName(const std::string& name) { mGameDate::GetPlayerName(name); }

void mFunctionManager::CheckCreatItem6() {
  const bool linked = mGameDate::GetLocalFacebbookState();
  logWarning("{}", linked);
  if (linked) {
    DownLoadUseAvatar();
  } else if (const Ref<Object> slot = socialSlot()) {
    // Out of the list first: the picker counts its items before the removal happens.
    slot->parent(findObject("UIManage"));
    slot->remove();
  }
}

// A stored picture ends the call without choosing an avatar; only the end of a download goes on to
// ManualUpdateAvatar.
void mFunctionManager::DownLoadUseAvatar() {
  const Ref<Object> slot = socialSlot();
  const Ref<Image> image = slot ? slot->at<Image>("Avatar") : nullptr;
  if (!image) logWarning("is null");
  logWarning("DownLoadUseAvatar:{}", image ? image->object().name() : "");
  if (image) {
    image->object().at("AvatarUnlockImage")->active(false);
    const Picture stored = storedSocialPicture();
    logWarning("mImage:{}", stored ? "stored" : "none");
    if (stored) {
      image->picture = stored;
      return;
    }
  }
  // The slot may be gone when the download ends, so the image is tested again. The item is
  // unlocked and chosen either way.
  startRoutine(ImageManager::Instance().IE_PicDownLoad(mGameDate::GetFacebook_ID(), [this, image] {
    if (image) image->picture = storedSocialPicture();
    ManualUpdateAvatar(kSocialItem);
  }));
}

void mFunctionManager::DownLoadUseAvatar2() {
  startRoutine(ImageManager::Instance().IE_PicDownLoad(mGameDate::GetFacebook_ID()));
}
