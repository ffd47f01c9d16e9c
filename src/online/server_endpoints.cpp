/*
 * Turns each server operation into a url and, for a POST, a form, then starts the transfer
 * coroutine that carries it. The methods do not wait for the reply: it reaches the caller through
 * the callback, which reads the body that mServer stored, or gets it as text in GetTurntableData.
 * Some urls extend BaseUrl, which onCreate must have filled by then, and others are built on the
 * spot from the configured server url.
 */
#include "board/game_constants.h"
#include "meta/daily_url.h"
#include "online/game_date.h"
#include "online/server_client.h"
#include "online/unsent_changes.h"
#include "shell/switches.h"

namespace {

using Field = mServer::userInfoList;

// The configured url must bring no port or path of its own, because the port is appended directly
// to it.
std::string urlOf(std::string_view path) { return fmt::format("{}:80{}", GameConfiguration::Server_url(), path); }

// The exchange yields "?" for the first pair and "&" for each later one, so "/msg" with user_id 7
// and aim_user_id 7 ends as "/msg?user_id=7&aim_user_id=7". Only the values are encoded, so names
// must be plain url text, and the url must not have a query yet. An empty query leaves it
// unchanged.
std::string withQuery(std::string url, const http::Form& query) {
  for (char separator = '?'; const auto& [name, value] : query) {
    url += std::exchange(separator, '&') + name + "=" + http::percentEncoded(value);
  }
  return url;
}

}  // namespace

void mServer::QuickLogin(const std::string& imei, const std::string& user_name, Action callback, Action failed) {
  startRoutine(Server_Post(BaseUrl, {{"imei", imei}, {Field::user_name, user_name}}, callback, failed));
}

void mServer::GetUserInfo(const std::string& user_id, Action callback, Action failed) {
  const http::Form query = {{Field::user_id, user_id}, {"aim_user_id", user_id}};
  startRoutine(Server_Get(withQuery(BaseUrl + "/msg", query), callback, failed));
}

void mServer::UpdateUserInfo(
    const std::string& user_id, const std::string& field, const std::string& value, Action callback) {
  // Runs only after the server has answered with success. The current id is read again, since the
  // account may have changed meanwhile, and a value stored for another account must not count as
  // accepted for this one. An empty id is ruled out because GetUserID() can be empty too, and the
  // two would match. The capture copies the strings, as the caller's may be gone by then.
  const auto stored = [=, this] {
    if (!user_id.empty() && user_id == GetUserID()) unsentChanges::accepted(field, value);
    if (callback) callback();
  };
  startRoutine(Server_Post(urlOf("/userupdate"), {{Field::user_id, user_id}, {field, value}}, stored));
}

// Unlike the single-field overload, this one passes the callback straight through and does not
// tell unsentChanges, so any bookkeeping there is up to the caller.
void mServer::UpdateUserInfo(const mServerDataList& record, Action callback, Action failed) {
  http::Form form;
  for (const char* field : {Field::user_id, Field::user_name, Field::avatar, Field::coin, Field::unlockmusic,
           Field::unlockball, Field::is_vip, Field::user_data}) {
    // One string both names the form entry and picks the member, so a field added to the list must
    // be one that fieldOf knows.
    form.emplace_back(field, fieldOf(record, field));
  }
  startRoutine(Server_Post(urlOf("/userupdate"), form, callback, failed));
}

void mServer::Register(const std::string& account, const std::string& password, const std::string& user_name,
    const std::string& avatar, Action callback) {
  const http::Form form = {
      {"account", account}, {"password", password}, {Field::user_name, user_name}, {Field::avatar, avatar}};
  startRoutine(Server_Post(BaseUrl + "/register", form, callback));
}

void mServer::Login(const std::string& account, const std::string& password, Action callback) {
  startRoutine(Server_Get(withQuery(BaseUrl + "/login", {{"account", account}, {"password", password}}), callback));
}

void mServer::ThridLogin(const std::string& openid, const std::string& user_name, Action callback) {
  const http::Form form = {{"openid", openid}, {Field::user_name, user_name}};
  startRoutine(Server_Post(GameConfiguration::Server_url() + "/third", form, callback));
}

// The level travels as song_id, the same name under which rankingUrl asks for a level's rows.
void mServer::AddLevelScore(const std::string& user_id, int level, int score, Action callback, Action failed) {
  const http::Form form = {
      {Field::user_id, user_id}, {"song_id", std::to_string(level)}, {Field::point, std::to_string(score)}};
  startRoutine(Server_Post(urlOf("/song/record"), form, callback, failed));
}

// Uses the same path as AddLevelScore; the extra action entry is what sets it apart from an upload
// of 0 points.
void mServer::CleanLevelScore(const std::string& user_id, int level, Action callback) {
  const http::Form form = {
      {Field::user_id, user_id}, {"song_id", std::to_string(level)}, {"action", "1"}, {Field::point, "0"}};
  startRoutine(Server_Post(urlOf("/song/record"), form, callback));
}

// Static, so it cannot use BaseUrl and goes through urlOf. smallRanking fetches this url by
// itself, which leaves the loading state and Server_Get_Data untouched.
std::string mServer::rankingUrl(const std::string& user_id, int level, int skip, int limit, std::string_view is_fan) {
  return withQuery(urlOf("/song/record"),
      {{Field::user_id, user_id}, {"song_id", std::to_string(level)}, {"skip", std::to_string(skip)},
          {"limit", std::to_string(limit)}, {"is_fan", std::string(is_fan)}});
}

void mServer::GetRankingData(
    const std::string& user_id, int level, int skip, int limit, std::string_view is_fan, Action callback) {
  startRoutine(Server_Get(rankingUrl(user_id, level, skip, limit, is_fan), callback));
}

// Shares its path with SetRewardSystem_star; the name of the second form entry is what tells the
// two apart.
void mServer::SetTaskSystem_level(const std::string& user_id, const std::string& get_level, Action callback) {
  startRoutine(Server_Post(urlOf("/sign/record"), {{Field::user_id, user_id}, {"get_level", get_level}}, callback));
}

void mServer::SetRewardSystem_star(const std::string& user_id, const std::string& get_start, Action callback) {
  startRoutine(Server_Post(urlOf("/sign/record"), {{Field::user_id, user_id}, {"get_start", get_start}}, callback));
}

void mServer::GetRewardSystem_TaskSystemData(const std::string& user_id, Action callback) {
  startRoutine(Server_Get(withQuery(urlOf("/sign/get_record"), {{Field::user_id, user_id}}), callback));
}

// With the development status on, the login uses the configured device id in place of the phone's.
// No failure action is passed on, so a caller notices a failed login only by a callback that never
// comes.
void mServer::DailyServer_QuickLogin(Action callback) {
  const bool developing = mDevelopmentContranl::Instance().GetDevelopmentStatue();
  QuickLogin(
      developing ? settings().developmentDeviceId : mGameDate::GetPhoneIMEI(), mGameDate::GetPhoneName(), callback);
}

void mServer::DailyServer_Rewardlist(const std::string& user_id, Action callback) {
  startRoutine(Server_Get(DailyUrl::Sign_rewardlist(user_id), callback));
}

void mServer::DailyServer_GetReward(
    const std::string& user_id, const std::string& reward_id, Action callback, Action failed) {
  startRoutine(Server_Get(DailyUrl::Sign_getreward(user_id, reward_id), callback, failed));
}

void mServer::GetTurntableData(const std::string& url, TextCallback callback) {
  // The callback's type selects the text overload of Server_Get.
  startRoutine(Server_Get(url, callback));
}
