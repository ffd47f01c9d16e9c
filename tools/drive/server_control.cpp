/*
 * Works on the driver's local server from inside the process. Accounts, scores and records go
 * straight to the service's answer function, while failures and fixed replies are scripts that the
 * service holds, and delays and outages are set in the http layer. Recorded requests are collected
 * from the service into requests_, where they stay until forgetRequests.
 */
#include "drive/server_control.h"

#include "engine/net/http.h"
#include "online/game_date.h"

namespace {

constexpr int kPointsBetweenPlayers = 100;
// Avatar numbers run from 1 to this: rank 1 gets LocalAvatar2, rank 4 gets LocalAvatar5 and rank 5
// gets LocalAvatar1.
constexpr int kBuiltInAvatars = 5;

mServerDataList recordIn(const standin::Reply& reply) {
  const std::optional<mServerDataList> record = mGameDate::ParserUserInfo(reply.body);
  if (!record) throw DriveError("the server has no such account");
  return *record;
}

}  // namespace

ServerControl::ServerControl(Driver& driver) : service_(driver.server()) { service_.startRecording(); }

standin::Reply ServerControl::call(std::string method, std::string path, Fields fields) {
  return service_.answer({std::move(method), std::move(path), "", std::move(fields)});
}

// The imei also serves as the user name unless the members hold another. Without members there is
// no update request.
std::string ServerControl::account(const std::string& imei, Fields members) {
  const std::string userId = recordIn(call("POST", "/user", {{"imei", imei}, {"user_name", imei}})).user_id;
  if (!members.empty()) {
    // Set last, so that a user_id among the caller's members cannot direct the update to another
    // account.
    members["user_id"] = userId;
    call("POST", "/userupdate", std::move(members));
  }
  return userId;
}

mServerDataList ServerControl::record(const std::string& userId) {
  return recordIn(call("GET", "/user/msg", {{"aim_user_id", userId}}));
}

void ServerControl::addScore(const std::string& userId, int level, int point) {
  call("POST", "/song/record",
      {{"user_id", userId}, {"song_id", std::to_string(level)}, {"point", std::to_string(point)}});
}

void ServerControl::addPlayers(int level, int count) {
  for (int rank = 1; rank <= count; ++rank) {
    const std::string avatar = fmt::format("LocalAvatar{}", rank % kBuiltInAvatars + 1);
    // With a count of 3, ranks 1, 2 and 3 get 300, 200 and 100 points.
    addScore(account(fmt::format("Player{}", rank), {{"avatar", avatar}}), level,
        (count - rank + 1) * kPointsBetweenPlayers);
  }
}

std::vector<standin::Request> ServerControl::requests(std::string_view path) {
  // Taking empties the service's own list, so the requests are kept here and a second call with
  // another path still finds them. Only the copy is filtered.
  std::ranges::move(service_.takeRequests(), std::back_inserter(requests_));
  std::vector<standin::Request> matching = requests_;
  std::erase_if(matching, [path](const standin::Request& request) { return !path.empty() && request.path != path; });
  return matching;
}

void ServerControl::forgetRequests() {
  // Drops what the service recorded since the last collection too; otherwise it would turn up in
  // the next requests call.
  service_.takeRequests();
  requests_.clear();
}

void ServerControl::fail(const std::string& path, int status) { service_.script(path, {"", "text/plain", status}); }

void ServerControl::reply(const std::string& path, std::string body) { service_.script(path, {std::move(body)}); }

// The delay belongs to the http layer and not to the scripts, so clearing the scripts does not end
// it.
void ServerControl::slow(const std::string& urlPart, float seconds) { http::delayReplies(urlPart, seconds); }

void ServerControl::down() { http::offline(true); }

void ServerControl::up() {
  http::offline(false);
  service_.clearScripts();
}
