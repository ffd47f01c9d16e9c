/*
 * Builds the sign-in service's request addresses and keeps one account id in the preferences. Ids
 * are percent-encoded, so a character such as & cannot split the query.
 */
#include "meta/daily_url.h"

#include "board/game_constants.h"
#include "common/prelude.h"
#include "engine/net/http.h"

namespace {

constexpr const char* kUserKey = "Daily_userid";

}  // namespace

std::string DailyUrl::BaseUrl() { return GameConfiguration::Server_url() + ":80"; }

std::string DailyUrl::Sign_rewardlist(const std::string& user_id) {
  return BaseUrl() + "/sign/rewardlist?user_id=" + http::percentEncoded(user_id);
}

std::string DailyUrl::Sign_getreward(const std::string& user_id, const std::string& reward_id) {
  return BaseUrl() + "/sign/getreward?user_id=" + http::percentEncoded(user_id) +
         "&reward_id=" + http::percentEncoded(reward_id);
}

std::string DailyUrl::GetDailyUser_id() { return prefs::getString(kUserKey); }

void DailyUrl::GetDailyUser_id(const std::string& id) {
  // An id already stored wins over the new one. Storing an empty text leaves the place open for a
  // later call.
  if (GetDailyUser_id().empty()) prefs::setString(kUserKey, id);
}
