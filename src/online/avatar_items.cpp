/*
 * Keeps the avatar images and the unlocking of the social avatar in step with the stored player
 * data. The components add themselves to a static list when they are created, and Notify or Notif
 * later calls back those that still exist. AvatarAutoCheck has two stages: until the set-up flag
 * is stored it may pick a first avatar, and after that it shows the stored one.
 */
#include "online/avatar_items.h"

#include "engine/ui/image.h"
#include "online/game_date.h"
#include "online/identity_keys.h"
#include "online/image_manager.h"
#include "online/ranking.h"
#include "online/social_network.h"
#include "progress/profile_data.h"
#include "shell/function_manager.h"

namespace {

constexpr const char* kAvatarSetUpKey = "CheckUserInfoBtn";

// Turns an item name into its number, so "Item7" gives 7.
int numberOf(const std::string& item) { return mFunctionManager::TransformInt(replaced(item, "Item", "")); }

// Drops the listeners that are gone. It walks a copy, because a listener may make or remove others.
template <class Listener>
void notifyAll(std::vector<Ref<Listener>>& listeners, void (Listener::*refresh)()) {
  std::erase(listeners, nullptr);
  for (const Ref<Listener>& listener : std::vector(listeners)) {
    // Tested again here, because a listener called earlier in this walk may have destroyed this
    // one.
    if (listener) (*listener.*refresh)();
  }
}

}  // namespace

void AvatarAutoCheck::onCreate() {
  AvatarInfo::Add(this);
  AvatarImage->enabled(true);
}

void AvatarAutoCheck::check() {
  if (AvatarInfo::IsCheckUserInfoBtn()) {
    // An avatar not yet set up whose icon is not the default one matches neither branch, and the
    // image is left alone.
    showAvatar();
  } else if (showsDefaultIcon()) {
    // Stored before the update, so if that leads back to check, it shows the avatar and does not
    // start the set-up again.
    AvatarInfo::SetCheckUserInfoBtn("true");
    mFunctionManager::Instance().ManualUpdateAvatar(
        mGameDate::GetLocalFacebbookState() ? kSocialAvatarItem : kDefaultAvatarItem);
  }
}

void AvatarAutoCheck::showAvatar() {
  const int number = numberOf(mGameDate::GetPlayerAvatar());
  Picture picture;
  if (number == kSocialAvatarNumber) {
    picture = ImageManager::Instance().GetPicFormLocal(mGameDate::GetFacebook_ID());
    MAvatar->active(true);
  } else {
    // Only the first ordinary avatar switches the object on; later checks leave its state as they
    // find it. The social one switches it on each time.
    if (std::exchange(IsActiveAavatar, false)) MAvatar->active(true);
    picture = mRanking::GetAvatarSprite(fmt::format("{}{}", kAvatarPrefix, number), true);
  }
  // Without a picture the image would be a blank square, so it keeps what it shows.
  if (!picture) return logInfo("There is no picture for avatar {}", number);
  AvatarImage->picture = picture;
}

bool AvatarAutoCheck::showsDefaultIcon() const {
  const Ref<Image> icon = object().get<Image>();
  // Goes by the name of the picture, so renaming that asset would stop the first set-up.
  return icon && icon->picture && contains(icon->picture->name(), "me_icon_orange_normal");
}

void AvatarInfo::Add(Ref<AvatarAutoCheck> view) { avatarAutoChecks.push_back(view); }

void AvatarInfo::Remove(Ref<AvatarAutoCheck> view) { std::erase(avatarAutoChecks, view); }

void AvatarInfo::Notify() { notifyAll(avatarAutoChecks, &AvatarAutoCheck::check); }

bool AvatarInfo::IsCheckUserInfoBtn() { return !prefs::getString(kAvatarSetUpKey).empty(); }

void AvatarInfo::SetCheckUserInfoBtn(std::string_view value) { storeOnce(kAvatarSetUpKey, value); }

void UpdateFacebookAvatar::onCreate() {
  AvatarInform::AddListen(this);
  // Sets the lock once at creation, since a login or logout may have been announced before this
  // item existed.
  UpdateAvatarLogic();
}

void UpdateFacebookAvatar::onStart() {
  if (!mGameDate::GetLocalFacebbookState()) return;
  ImageManager& pictures = ImageManager::Instance();
  const Ref<Image> image = object().at<Image>("Avatar");
  // A picture already on the device is shown directly, and only a missing one is downloaded.
  if (const Picture stored = pictures.GetPicFormLocal(mGameDate::GetFacebook_ID())) {
    image->picture = stored;
  } else {
    startRoutine(pictures.IE_PicDownLoad(mGameDate::GetFacebook_ID(), image));
  }
}

void UpdateFacebookAvatar::UpdateAvatarLogic() {
  // The number comes from the object's own name, so the item must be named after the avatar it
  // unlocks.
  const int number = numberOf(object().name());
  if (mGameDate::GetFacebook_ID().empty()) {
    ProfileData::Remove(number);
  } else {
    ProfileData::AddAvatarUnlockInfo(number);
  }
}

void AvatarInform::AddListen(Ref<UpdateFacebookAvatar> item) { mupdateFacebookAvatars.push_back(item); }

void AvatarInform::RemoveListen(Ref<UpdateFacebookAvatar> item) { std::erase(mupdateFacebookAvatars, item); }

void AvatarInform::Notif() { notifyAll(mupdateFacebookAvatars, &UpdateFacebookAvatar::UpdateAvatarLogic); }
