#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the two social logins and the picture store share.

// Only Android has one. Elsewhere the login buttons link a fixed test account.
bool hasSocialLogin();

// Initialises the kit unless that has been done, and then tells it that the game is running.
void startSocialKit(std::string failureLogLine, std::function<void(bool)> gameShown);

struct SocialProfile {
  std::string id;
  std::string name;
  std::string pictureUrl;
};

// The answer to a profile query, or to a picture query; nothing unless it is a JSON object.
std::optional<SocialProfile> readSocialProfile(std::string_view reply);

// Only such an id may become part of a path or URL: letters, digits, "_" and "-", and not empty.
bool isSafeUserId(std::string_view userId);

std::string socialPictureUrl(std::string_view userId);

// A record's avatar text is this and a number, or the social prefix and a user id.
inline constexpr std::string_view kAvatarPrefix = "LocalAvatar";
inline constexpr std::string_view kSocialAvatarPrefix = "LocalAvatar_FB_";
inline constexpr const char* kDefaultAvatar = "LocalAvatar1";

// The profile panel's items are "Item" and a number.
inline constexpr int kSocialAvatarNumber = 6;
inline constexpr const char* kDefaultAvatarItem = "Item1";
inline constexpr const char* kSocialAvatarItem = "Item6";

// A view that fails must not stop a login, so the failure is only logged.
void refreshAvatarViews(void (*notify)(), std::string_view failureLogLine);

// Unlocks the social picture and makes it the player's avatar.
void chooseSocialAvatar();
