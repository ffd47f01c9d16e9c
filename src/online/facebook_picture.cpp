/*
 * Follows the player's social picture: checkPicture asks for its current address, compares it with
 * the one in the preferences and, if they differ, stores the picture locally. What it stores is
 * the picture last given to holdPicture, not one it fetches itself.
 */
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "online/facebook_manager.h"
#include "online/game_date.h"
#include "online/image_manager.h"
#include "online/social_network.h"
#include "shell/function_manager.h"

namespace {

constexpr const char* kPhotoUrlKey = "FBPhotoUrl";

}  // namespace

void mFacebookManager::holdPicture(Picture picture) {
  profilePic = std::move(picture);
  mFunctionManager::Instance().DownLoadUseAvatar2();
}

void mFacebookManager::checkPicture() {
  if (!kits::social().accessToken()) return;
  kits::social().query("/me/picture", [this](const kits::Social::Result& reply) {
    const std::optional<SocialProfile> answer = readSocialProfile(reply.text);
    if (!answer) return;
    EammpPhotoUrl = answer->pictureUrl;
    if (!pictureChanged()) return;
    ImageManager::Instance().AddPicToLocal(profilePic, mGameDate::GetFacebook_ID());
    // Written last, since pictureChanged compares against it: once it is saved, the same address
    // no longer leads to a store.
    prefs::setString(kPhotoUrlKey, EammpPhotoUrl);
  });
}

bool mFacebookManager::pictureChanged() const { return prefs::getString(kPhotoUrlKey) != EammpPhotoUrl; }

void mFacebookManager::showPictureOnCanvas(const Picture& picture) const {
  // Does nothing when the scene has no such image.
  if (const Ref<Image> image = findObject<Image>("Canvas2/FB_AVATAR")) image->picture = picture;
}

void mFacebookManager::notePictureUrl(const kits::Social::Result& reply) {
  if (const auto answer = readSocialProfile(reply.text)) Userinfo_addData("user_avatarUrl", answer->pictureUrl);
  for (const auto& [key, value] : Userinfo) logInfo("{}:{}", key, value);
}

// Takes the address by value, because a reference could dangle once the coroutine is suspended.
Routine mFacebookManager::probeUrl(std::string url) {
  const http::Request request = http::get(url);
  const http::Reply reply = co_await request;
  logInfo("{}", reply.ok() ? "The picture can be fetched" : reply.error);
}
