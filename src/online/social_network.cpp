/*
 * Starts the social kit, reads ids, names and picture urls from JSON replies, and switches the
 * player to the social avatar. The functions keep no state of their own.
 */
#include "online/social_network.h"

#include "common/settings.h"
#include "kits/device/device.h"
#include "kits/social/social.h"
#include "online/game_date.h"
#include "online/json_text.h"
#include "shell/function_manager.h"

bool hasSocialLogin() { return kits::device().platform() == kits::Platform::Android; }

void startSocialKit(std::string failureLogLine, std::function<void(bool)> gameShown) {
  if (kits::social().initialised()) return kits::social().activateApp();

  // Asks the kit again, since this callback is not told whether the start worked.
  const auto done = [failureLogLine] {
    if (kits::social().initialised()) {
      kits::social().activateApp();
    } else {
      logInfo("{}", failureLogLine);
    }
  };
  kits::social().initialise(done, std::move(gameShown));
}

std::optional<SocialProfile> readSocialProfile(std::string_view reply) {
  const Json profile = parseJson(reply);
  if (!profile.is_object()) return {};
  // A profile reply nests the picture under "picture", while a picture reply is that object
  // itself, so {"picture":{"data":{"url":"u"}}} and {"data":{"url":"u"}} both give "u".
  const Json& picture = profile.contains("picture") ? profile["picture"] : profile;
  return SocialProfile{textOf(profile, "id"), textOf(profile, "name"), textOf(memberOf(picture, "data"), "url")};
}

bool isSafeUserId(std::string_view userId) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  return !userId.empty() && userId.find_first_not_of(kAllowed) == userId.npos;
}

std::string socialPictureUrl(std::string_view userId) {
  // The id goes into the path unencoded, so it must have passed isSafeUserId first.
  return fmt::format("{}/{}/picture?type=large", settings().graphUrl, userId);
}

void refreshAvatarViews(void (*notify)(), std::string_view failureLogLine) {
  try {
    notify();
  } catch (const Fault&) {
    logError("{}", failureLogLine);
  }
}

void chooseSocialAvatar() {
  // Stores "6" under "UnlockAvatar:6".
  prefs::setString(fmt::format("UnlockAvatar:{}", kSocialAvatarNumber), std::to_string(kSocialAvatarNumber));
  mGameDate::GetPlayerAvatar(kSocialAvatarItem);
  refreshAvatarViews([] { mFunctionManager::Instance().ManualUpdateAvatar(kSocialAvatarItem); }, "报错：解锁Item6");
}
