#pragma once

#include <string_view>

// The preferences that say who the player is. Each is written once and never replaced.
inline constexpr const char* kGuestAccountKey = "ServerID_IMEI";
inline constexpr const char* kSocialAccountKey = "ServerID_Facebook";
inline constexpr const char* kSocialUserKey = "FB_ID";
inline constexpr const char* kLinkedKey = "LogonFacebook";

// Writes the preference only while it is empty.
void storeOnce(std::string_view key, std::string_view value);
